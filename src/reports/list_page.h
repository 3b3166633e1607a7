#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/column_bands.h"

#include "reports/pagination.h"
#include "reports/print_layout.h"
#include "reports/report_state.h"

namespace quaymark {

class Grid;
class Surface;

// What some lists print under their table, from the list window.
struct ListPageNotes {
    // IMDG list: the two counts of its fill.
    int withoutUnNumber = 0;
    int unidentifiedClass = 0;
    // Stack weight summary: the legend (Label1(1)) and the two limit texts
    // (Label1(2), 20' and 40' on deck; Label1(3), in the hold).
    std::string stackLegend;
    std::string stackDeckLimits;
    std::string stackHoldLimits;
};

// Everything one page of a list needs besides the surface.
struct ListPage {
    ReportKind kind = ReportKind::ContainerList;
    const Grid* list = nullptr;  // the list window's grid
    PageRange rows;              // the body rows of this page
    // The columns of this page when the table is cut into bands.
    std::optional<ColumnBand> band;
    int page = 1;
    std::string_view title;  // the print title (lblHeader)
    int lineHeight = 240;    // row step, twips
    const PageHeaderTexts* header = nullptr;
    const ListPageNotes* notes = nullptr;
};

// The column edges of a printed list: 900, then each grid column's width
// x 1.2, rounded; the last edge stretched to 15152 except on the stack weight
// summary, the cargo summary, the OOG summary and the data analysis.
std::vector<int> ListColumnEdges(const Grid& list, ReportKind kind);

// Text is kept this far from the column edge it is aligned to.
inline constexpr int kCellInset = 120;

// A cell printed by its column's alignment between the column's edges, on the
// line at y: left at the left edge + kCellInset, centred between the edges
// (and between y and y + lineHeight), or right-aligned to the right edge -
// kCellInset.
void PrintListCell(Surface& surface, const Grid& list, int row, int col,
                   const std::vector<int>& edges, double y, int lineHeight);

// The surface's font becomes base with the bold and underline of the cell.
void SetListCellStyle(Surface& surface, const Grid& list, int row, int col,
                      const SurfaceFont& base);

// The top of the block a list keeps free at the page foot: the IMDG list's
// note line, the stack weight legend with its limits; for the other lists the
// footer rule.
double ListFootBlockTop(ReportKind kind, double scaleHeight);

// Where a list's body rows go: under the table head and its rule, down to
// the list's foot block.
TableRoom ListTableRoom(ReportKind kind, double scaleHeight, int lineHeight);

// Draws one page of a list: header and footer, the table head by each
// column's alignment, a rule, the page's rows with their cells' bold and
// underline (a row whose data is -9999 word-wraps its second cell), and the
// notes of the IMDG list and the stack weight summary. A banded page prints
// the row titles and its band's columns only.
void DrawListPage(Surface& surface, const ListPage& page);

}  // namespace quaymark
