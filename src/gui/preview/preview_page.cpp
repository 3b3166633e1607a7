/*
 * Turns a page layout into twip measures of the sheet and its printable area. A preview page is
 * drawn by pasting the report's drawable picture onto a blank sheet at the printable area's
 * offset, with both made at the same zoom.
 */
#include "gui/preview/preview_page.h"

#include <QPainter>
#include <cmath>

#include "render/page_picture.h"
#include "render/report_picture.h"
#include "render/twip_scale.h"

namespace quaymark {

namespace {

constexpr double kTwipsPerMillimetre = kTwipsPerInch / 25.4;

QSizeF Twips(QSizeF millimetres) {
    return {std::round(millimetres.width() * kTwipsPerMillimetre),
            std::round(millimetres.height() * kTwipsPerMillimetre)};
}

}  // namespace

PreviewPaper PaperOf(const QPageLayout& layout, QSizeF drawableTwips) {
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    // Only the paint rectangle's top-left is used; the drawable size comes from the caller's
    // measuring surface.
    const QSizeF origin = Twips(QSizeF(paint.left(), paint.top()));
    return {Twips(layout.fullRect(QPageLayout::Millimeter).size()),
            QPointF(origin.width(), origin.height()), drawableTwips};
}

QImage DrawPreviewPage(PagedReport& report, int page, const PreviewPaper& paper, double zoom) {
    QImage sheet = NewPagePicture(paper.paperTwips, zoom);
    const QImage drawable = DrawReportPicture(report, page, paper.drawableTwips, zoom);
    // The scale is taken from the sheet picture actually made, so the origin lands where that
    // sheet's own rounding puts it.
    const double pixelsPerTwip = double(sheet.width()) / paper.paperTwips.width();
    QPainter painter(&sheet);
    painter.drawImage(QPointF(std::round(paper.drawableOrigin.x() * pixelsPerTwip),
                              std::round(paper.drawableOrigin.y() * pixelsPerTwip)),
                      drawable);
    return sheet;
}

}  // namespace quaymark
