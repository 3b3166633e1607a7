/*
 * Builds Qt page layouts for reports: a fixed A4 one for the PDF printer, one from File > Page
 * Setup, and the previews' orientation rule applied to either.
 */
#include "render/page_layouts.h"

#include <QPageSize>
#include <QRectF>

#include <string>

#include "platform/page_setup_choice.h"

#include "render/twip_scale.h"

namespace quaymark {

namespace {

constexpr double kPdfPrinterMarginTwips = 360;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kTwipsPerPoint = 20;
constexpr double kLandscapeBelowTwips = 15200;

// Scans every Qt page size id for one whose key matches; without a match the paper is A4.
QPageSize PaperNamed(const std::string& key) {
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto sizeId = static_cast<QPageSize::PageSizeId>(id);
        if (QPageSize::key(sizeId) == QLatin1String(key.c_str())) return QPageSize(sizeId);
    }
    return QPageSize(QPageSize::A4);
}

// The paint rectangle is the paper less its margins, in points, times 20 for twips.
double UsableTwips(const QPageLayout& layout, bool width) {
    const QRectF points = layout.paintRect(QPageLayout::Point);
    return (width ? points.width() : points.height()) * kTwipsPerPoint;
}

}  // namespace

QPageLayout PdfPrinterLayout(QPageLayout::Orientation orientation) {
    // 360 twips is a quarter inch, so each margin is 6.35 mm.
    const double margin = kPdfPrinterMarginTwips / kTwipsPerInch * kMillimetresPerInch;
    return QPageLayout(QPageSize(QPageSize::A4), orientation,
                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter);
}

QPageLayout PageLayoutOf(const PageSetupChoice& choice) {
    const QMarginsF margins(choice.marginLeft / kTwipsPerPoint, choice.marginTop / kTwipsPerPoint,
                            choice.marginRight / kTwipsPerPoint,
                            choice.marginBottom / kTwipsPerPoint);
    return QPageLayout(PaperNamed(choice.paper),
                       choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
                       QPageLayout::Point);
}

QPageLayout ReportOrientation(QPageLayout layout) {
    if (layout.orientation() == QPageLayout::Portrait &&
        UsableTwips(layout, true) < kLandscapeBelowTwips)
        layout.setOrientation(QPageLayout::Landscape);
    // Checked after the turn: A4 with 360-twip margins is 11186 twips wide in portrait, so it
    // turns and stays landscape; A3 is 16118 by 23091, so it ends portrait even if given as
    // landscape.
    if (UsableTwips(layout, true) > kLandscapeBelowTwips &&
        UsableTwips(layout, false) > kLandscapeBelowTwips)
        layout.setOrientation(QPageLayout::Portrait);
    return layout;
}

}  // namespace quaymark
