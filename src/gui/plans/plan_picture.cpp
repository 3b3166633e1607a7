/*
 * Fixes the plan page as the PDF printer's landscape layout and turns its paint area into twips.
 * Both the on-screen pictures and the right-click positions are measured in those twips.
 * TwipPicture draws small fixed pictures through a PainterSurface. PlanPicture shows one report
 * page at a zoom and maps right clicks back to page twips.
 */
#include "gui/plans/plan_picture.h"

#include <QLabel>
#include <QMouseEvent>

#include <cmath>

#include "gui/common/busy_cursor.h"
#include "render/page_layouts.h"
#include "render/page_picture.h"
#include "render/painter_surface.h"
#include "render/report_picture.h"

namespace quaymark {

QPageLayout PlanPageLayout() { return PdfPrinterLayout(QPageLayout::Landscape); }

QSizeF PlanPageTwips() {
    // A point is 20 twips.
    const QRectF paint = PlanPageLayout().paintRect(QPageLayout::Point);
    // The size is floored to whole twips; a paint width of 800.5 points gives 16010.
    return {std::floor(paint.width() * 20), std::floor(paint.height() * 20)};
}

QPixmap TwipPicture(QSizeF twips, const std::function<void(Surface&)>& draw) {
    QImage picture = NewPagePicture(twips, 1);
    PainterSurface surface(picture, ScaleOfPicture(picture, twips));
    draw(surface);
    // EndDoc ends the surface's drawing before the image is turned into a pixmap.
    surface.EndDoc();
    return QPixmap::fromImage(picture);
}

PlanPicture::PlanPicture(QWidget* parent) : PageView(parent) {
    PictureLabel()->installEventFilter(this);
}

void PlanPicture::Show(PagedReport& report, int page, double zoom) {
    const BusyCursor busy;
    ShowPicture(DrawReportPicture(report, page, PlanPageTwips(), zoom));
}

bool PlanPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == PictureLabel() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The click is scaled by its share of the picture: x 450 on a 900-pixel-wide picture of a
        // 16000-twip page gives 8000 twips. Left clicks, and clicks before any picture is shown,
        // pass on to PageView.
        if (mouse->button() == Qt::RightButton && !Picture().isNull()) {
            const QSizeF page = PlanPageTwips();
            const QPointF at = mouse->position();
            emit RightClicked(QPointF(at.x() / Picture().width() * page.width(),
                                      at.y() / Picture().height() * page.height()),
                              mouse->globalPosition().toPoint());
            return true;
        }
    }
    return PageView::eventFilter(watched, event);
}

}  // namespace quaymark
