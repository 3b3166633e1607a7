#include "reports/pagination.h"

#include <algorithm>
#include <cmath>

#include "grid/grid.h"
#include "platform/numbers.h"
#include "reports/page_layout.h"
#include "reports/surface.h"

namespace quaymark {

namespace {

// The load port summary's table: two head rows, rows 300 twips high, and the
// height of the header, the table head and the notes kept free on a page.
constexpr int kGroupFirstRow = 2;
constexpr int kGroupRowHeight = 300;
constexpr int kGroupPageReserve = 3600;
constexpr int kGroupEndMark = 1000;

// A count of rows taken from page sizes, rounded; capped far beyond any grid
// so that no sum overflows.
long long RowCount(double rows) { return std::min(RoundHalfEven(rows), 1LL << 40); }

// Rows a page holds: at least one, so that the pages always advance.
int RowsPerPage(long long rows) { return static_cast<int>(std::clamp(rows, 1LL, 1LL << 30)); }

}  // namespace

int ListLineHeight(const Surface& printer) {
    return static_cast<int>(RoundHalfEven(printer.TextHeight("Wg") * 1.2));
}

int RowsInRoom(const TableRoom& room, int lineHeight) {
    return RowsPerPage(
        RowCount(std::floor((room.blockTop - room.bodyTop) / std::max(lineHeight, 1))));
}

PageTable PaginateList(const Grid& grid, int firstRow, int lineHeight, double printerScaleHeight,
                       ReportKind kind, const TableRoom& room) {
    const long long usable = RowCount(printerScaleHeight - kTableTop - kNoteLineAbove);
    long long further = usable / std::max(lineHeight, 1) - firstRow;
    if (kind == ReportKind::StackWeightSummary) --further;
    int rowsPerPage = RowsPerPage(further + 1);
    if (room.blockTop > 0) rowsPerPage = std::min(rowsPerPage, RowsInRoom(room, lineHeight));

    const int lastRow = grid.Rows() - 1;
    PageTable pages;
    int first = firstRow;
    do {
        const int last = std::min(first + (rowsPerPage - 1), lastRow);
        pages.push_back({first, last});
        first = last + 1;
    } while (first <= lastRow);
    return pages;
}

PageTable PaginateGroups(const Grid& grid, double printerScaleHeight) {
    const long long fit = RowCount((printerScaleHeight - kGroupPageReserve) / kGroupRowHeight) - 2;
    const int lastRow = grid.Rows() - 1;
    if (lastRow - kGroupFirstRow + 1 < fit) return {{kGroupFirstRow, lastRow}};

    // Later pages take one row fewer than the first.
    const int firstPageRows = RowsPerPage(fit);
    const int laterPageRows = RowsPerPage(fit - 1);
    PageTable pages;
    int pageStart = kGroupFirstRow;
    int capacity = firstPageRows;
    int lastGroupEnd = -1;  // the last subtotal row met so far
    for (int row = kGroupFirstRow; row <= lastRow; ++row) {
        if (row - pageStart >= capacity) {
            const int pageEnd = lastGroupEnd >= pageStart ? lastGroupEnd : row - 1;
            pages.push_back({pageStart, pageEnd});
            pageStart = pageEnd + 1;
            capacity = laterPageRows;
            row = pageStart;
        }
        if (grid.RowData(row) > kGroupEndMark) lastGroupEnd = row;
    }
    pages.push_back({pageStart, lastRow});
    return pages;
}

}  // namespace quaymark
