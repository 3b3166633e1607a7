#pragma once

#include <vector>

#include "reports/report_state.h"

namespace quaymark {

class Grid;
class Surface;

// The grid rows one page prints, first to last. On a page of a grid without
// body rows last is first - 1: the page shows only the table head.
struct PageRange {
    int first = 0;
    int last = -1;

    bool operator==(const PageRange&) const = default;
};
// One range per page, in page order; its size is the report's page count.
using PageTable = std::vector<PageRange>;

// Row step of the printed lists: 1.2 times the height of a text line in the
// surface's current font, rounded.
int ListLineHeight(const Surface& printer);

// Cuts the body of a list or statistics table, from firstRow on, into pages of
// equal height for a printer page printerScaleHeight twips high. The stack
// weight summary keeps one row per page free. The last page ends with the last
// row; no page is empty, and a grid without body rows gives one page.
PageTable PaginateList(const Grid& grid, int firstRow, int lineHeight, double printerScaleHeight,
                       ReportKind kind);

// Cuts the load port summary by operator into pages without splitting a port
// of discharge group: a row whose RowData is above 1000 is the subtotal that
// ends a group. The grand total row (RowData -1) and the operator totals after
// it form the last group. A group that does not fit on the rest of a page
// starts the next one; a group longer than a whole page is broken at the page
// end.
PageTable PaginateGroups(const Grid& grid, double printerScaleHeight);

}  // namespace quaymark
