/*
 * Shared helpers for the cargo report list grids. They reset a grid to one formatted header row
 * with column widths, append TAB-joined rows tagged with a container number, and derive the texts
 * the list titles use.
 */
#include "reports/cargo_list_grid.h"

#include <vector>

#include "platform/numbers.h"

namespace quaymark {

void SetUpListGrid(Grid& grid, std::string_view format, std::span<const int> widths) {
    // Dropping every row also drops the formats of the last fill, such as
    // a sort arrow in another column.
    grid.SetRows(0);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetFormatString(format);
    // The format string sets the column count. Columns beyond the given widths get the grid's
    // default width, and extra widths are ignored.
    for (int c = 0; c < grid.Cols(); ++c) {
        const bool given = c < static_cast<int>(widths.size());
        grid.SetColWidth(c, given ? widths[c] : Grid::kDefaultColWidth);
    }
}

void SetUpCargoListGrid(Grid& grid, std::string_view format, std::span<const int> further) {
    // For the break bulk list, 8 leading widths plus 4 further ones give the 12 widths of its 12
    // columns.
    std::vector<int> widths(kCargoListLeadingWidths.begin(), kCargoListLeadingWidths.end());
    widths.insert(widths.end(), further.begin(), further.end());
    SetUpListGrid(grid, format, widths);
}

void AddListRow(Grid& grid, int container, std::initializer_list<std::string_view> cells) {
    std::string text;
    bool first = true;
    for (std::string_view cell : cells) {
        if (!first) text += '\t';
        text += cell;
        first = false;
    }
    grid.AddItem(text);
    // The new row is the last one. Callers later read the container back from its row data.
    grid.SetRowData(grid.Rows() - 1, container);
}

std::string TonnesText(std::string_view kilograms) {
    // The kilogram figure is divided by 1000 before formatting, so "12500" becomes 12.5.
    return FormatNumber(LeadingNumber(kilograms) / 1000.0, "###0.0");
}

// Counts body rows only, since the fixed header rows are subtracted.
int ListRowCount(const Grid& grid) { return grid.Rows() - grid.FixedRows(); }

std::string_view SortColumnHeader(const Grid& grid, const HeaderSort& sort) {
    return grid.TextView(0, sort.Column());
}

}  // namespace quaymark
