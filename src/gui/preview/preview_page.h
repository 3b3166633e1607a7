#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPointF>
#include <QSizeF>

namespace quaymark {

class PagedReport;

// The paper of a preview, twips: the whole sheet, and where on it lies the
// drawable page that the report is paginated and printed on.
struct PreviewPaper {
    QSizeF paperTwips;
    QPointF drawableOrigin;
    QSizeF drawableTwips;
};

// The paper of a page layout whose drawable page measured drawableTwips.
PreviewPaper PaperOf(const QPageLayout& layout, QSizeF drawableTwips);

// Page n of the report as the preview shows it: the white sheet at zoom
// (1 = the paper's size on a 96 dpi screen) with the page drawn in Arial
// 8 x zoom points at the drawable page's place, so it reads as it prints.
QImage DrawPreviewPage(PagedReport& report, int page, const PreviewPaper& paper, double zoom);

}  // namespace quaymark
