/*
 * Lays a plan comparison out as a seven-column grid for the comparison window, and words its
 * counts as one line. FillComparisonGrid clears the grid, takes its columns from the format
 * string, appends rows unit by unit, then the header and slot rows. Each row carries the unit's
 * index or kNoUnitRow as its datum.
 */
#include "compare/comparison_grid.h"

#include <string>

#include "compare/compared_fields.h"
#include "platform/numbers.h"

namespace quaymark {

namespace {

// One heading per "|"-separated part; kWidths needs an entry for each column this string makes,
// since the widths loop indexes it by the grid's column count.
constexpr std::string_view kFormat = "<Kind|<Container Id|<Old slot|<New slot|<Field|<Old|<New";
constexpr std::array<int, 7> kWidths = {1100, 1700, 1000, 1000, 2000, 2500, 2500};

// All lets every kind through; any other filter lets only its own kind through.
bool Shows(DifferenceFilter filter, DifferenceFilter kind) {
    return filter == DifferenceFilter::All || filter == kind;
}

// A multi-line text on one grid line.
std::string OneLine(std::string_view text) {
    std::string line;
    // Tabs are replaced too, so no cell breaks the grid's line.
    for (char c : text) line += (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
    return line;
}

// Grows the grid by one row, fills its cells left to right and tags it with datum.
void AddRow(Grid& grid, std::initializer_list<std::string_view> cells, std::int32_t datum) {
    const int row = grid.Rows();
    grid.SetRows(row + 1);
    int col = 0;
    for (std::string_view cell : cells) grid.SetTextMatrix(row, col++, OneLine(cell));
    grid.SetRowData(row, datum);
}

}  // namespace

void FillComparisonGrid(const PlanComparison& comparison, DifferenceFilter filter, Grid& grid) {
    // Rows and columns are reset to zero first, so a refill with another filter keeps no row from
    // the last one.
    grid.SetRows(0);
    grid.SetCols(0);
    grid.SetFixedCols(0);
    grid.SetFormatString(kFormat);
    grid.SetFixedRows(1);
    for (int c = 0; c < grid.Cols(); ++c) grid.SetColWidth(c, kWidths[static_cast<std::size_t>(c)]);
    // One unit can give several rows: moved and changed in three fields, under All, gives one
    // Moved row and three Changed rows, all with datum i.
    for (std::size_t i = 0; i < comparison.units.size(); ++i) {
        const UnitDifference& unit = comparison.units[i];
        const auto datum = static_cast<std::int32_t>(i);
        if (unit.Removed() && Shows(filter, DifferenceFilter::Removed))
            AddRow(grid, {"Removed", unit.id, unit.oldSlot, "", "", "", ""}, datum);
        if (unit.Added() && Shows(filter, DifferenceFilter::Added))
            AddRow(grid, {"Added", unit.id, "", unit.newSlot, "", "", ""}, datum);
        if (unit.Moved() && Shows(filter, DifferenceFilter::Moved))
            AddRow(grid, {"Moved", unit.id, unit.oldSlot, unit.newSlot, "", "", ""}, datum);
        if (!Shows(filter, DifferenceFilter::Changed)) continue;
        for (const FieldChange& change : unit.changes) {
            AddRow(grid,
                   {"Changed", unit.id, unit.oldSlot, unit.newSlot,
                    ComparedFieldCaption(change.field), change.oldText, change.newText},
                   datum);
        }
    }
    // Header and slot rows come after every unit row and appear only under All or Header; under
    // Header no unit row passes.
    if (!Shows(filter, DifferenceFilter::Header)) return;
    for (const HeaderChange& line : comparison.header)
        AddRow(grid, {"Header", "", "", "", line.caption, line.oldText, line.newText}, kNoUnitRow);
    for (const SlotExchange& slot : comparison.slotExchanges)
        AddRow(grid, {"Slot", "", slot.slot, slot.slot, "Unit", slot.oldId, slot.newId},
               kNoUnitRow);
}

// The same wording as the text report's count line, without its line end.
std::string ComparisonCountsText(const ComparisonCounts& counts) {
    return "Removed : " + IntText(counts.removed) + "   Added : " + IntText(counts.added) +
           "   Moved : " + IntText(counts.moved) + "   Changed : " + IntText(counts.changed) +
           "   Unchanged : " + IntText(counts.unchanged);
}

}  // namespace quaymark
