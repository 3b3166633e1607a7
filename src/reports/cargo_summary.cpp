/*
 * Copies the main window's port summary grid cell by cell into the list grid, then applies the
 * summary's column widths and alignment. No sort is applied, so the rows keep the source order.
 */
#include "reports/cargo_summary.h"

#include <array>

namespace quaymark {

namespace {

constexpr std::array<int, 15> kWidths = {2145, 555, 555,  1000, 555,  555, 555, 555,
                                         555,  555, 1000, 555,  1000, 800, 1000};

}  // namespace

ListTitles FillCargoSummary(const Grid& portSummary, Grid& list) {
    RedrawPaused paused(list);
    // The rows are cleared before resizing so that no cell or format from the previous fill
    // survives.
    list.SetRows(0);
    list.SetCols(portSummary.Cols());
    list.SetRows(portSummary.Rows());
    list.SetFixedRows(portSummary.FixedRows());
    list.SetFixedCols(0);
    for (int r = 0; r < portSummary.Rows(); ++r) {
        for (int c = 0; c < portSummary.Cols(); ++c)
            list.SetTextMatrix(r, c, portSummary.TextView(r, c));
    }
    for (int c = 0; c < list.Cols(); ++c) {
        // Column 0, the port, is left-aligned, and the others use General.
        list.SetColAlignment(c, c == 0 ? Alignment::Left : Alignment::General);
        const bool given = c < static_cast<int>(kWidths.size());
        // Columns past the 15 listed widths get the grid's default width.
        list.SetColWidth(c, given ? kWidths[c] : Grid::kDefaultColWidth);
    }
    return {"Cargo summary", "Cargo summary"};
}

}  // namespace quaymark
