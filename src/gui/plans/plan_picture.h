#pragma once

#include <QPageLayout>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QSizeF>

#include <functional>

#include "gui/preview/page_view.h"

namespace quaymark {

class PagedReport;
class Surface;

// The page every plan is drawn on: A4 landscape as the printer prints it.
QPageLayout PlanPageLayout();
// Its drawable page, twips.
QSizeF PlanPageTwips();

// A small picture of twips (the legend's and the colour set-up's) drawn at
// the screen's own size.
QPixmap TwipPicture(QSizeF twips, const std::function<void(Surface&)>& draw);

// The picture of a plan window: one page of a plan at a zoom on the preview's
// page area, and where on the page a right click falls.
class PlanPicture : public PageView {
    Q_OBJECT

  public:
    explicit PlanPicture(QWidget* parent = nullptr);

    void Show(PagedReport& report, int page, double zoom);

  signals:
    // A right click on the picture at this place of the page.
    void RightClicked(QPointF pageTwips, QPoint globalPosition);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quaymark
