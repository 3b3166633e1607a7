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

// Where a table's body rows may go on a page: the first starts at bodyTop,
// and each must end above blockTop, the top of the block kept free at the
// page foot (a note under the table, or the footer rule). An empty room
// (blockTop 0) sets no limit.
struct TableRoom {
    double bodyTop = 0;
    double blockTop = 0;
};

// The body rows of lineHeight that fit in the room; at least 1, so that
// pages always advance.
int RowsInRoom(const TableRoom& room, int lineHeight);

// Cuts the body of a list or statistics table, from firstRow on, into pages of
// equal height for a printer page printerScaleHeight twips high. The stack
// weight summary keeps one row per page free. A page never holds more rows
// than the room has, so the table breaks before a block reserved under it.
// The last page ends with the last row; no page is empty, and a grid without
// body rows gives one page.
PageTable PaginateList(const Grid& grid, int firstRow, int lineHeight, double printerScaleHeight,
                       ReportKind kind, const TableRoom& room = {});

// Cuts the load port summary by operator into pages without splitting a port
// of discharge group: a row whose RowData is above 1000 is the subtotal that
// ends a group. The grand total row (RowData -1) and the operator totals after
// it form the last group. A group that does not fit on the rest of a page
// starts the next one; a group longer than a whole page is broken at the page
// end.
PageTable PaginateGroups(const Grid& grid, double printerScaleHeight);

}  // namespace quaymark
