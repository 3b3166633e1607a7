#pragma once

#include <QImage>
#include <QSizeF>

namespace quaymark {

class PagedReport;

// Page n of a report drawn on a white picture of the drawable page at zoom
// (1 = the paper's size on a 96 dpi screen), in Arial 8 x zoom points at first.
QImage DrawReportPicture(PagedReport& report, int page, QSizeF drawableTwips, double zoom);

}  // namespace quaymark
