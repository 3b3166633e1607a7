#pragma once

#include <string>

#include "grid/grid.h"
#include "store/cargo_store.h"
#include "store/port_choice.h"

namespace quaymark {

// The IMDG summary's table: two head rows, a row per IMDG class of
// kImdgClasses from row 2, and the "Totals" row.
inline constexpr int kImdgSummaryColumns = 13;
inline constexpr int kImdgSummaryFirstClassRow = 2;
// Rows whose RowData carries the counts the printed page notes under the
// table (the window sets them before it prints).
inline constexpr int kUnidentifiedClassRow = 1;
inline constexpr int kWithoutDgNetWeightRow = 2;
inline constexpr int kWithoutUnNumberRow = 3;

// What a refresh counted besides the table.
struct ImdgSummaryCounts {
    int unidentifiedClass = 0;
    int withoutDgNetWeight = 0;
    int withoutUnNumber = 0;
};

// Lays the grid out as the summary's empty table: heads, class texts, the
// "Totals" row, column widths and the background of the totals.
void SetUpImdgSummaryGrid(Grid& grid);

// Counts the dangerous goods of the store that the port choice takes into the table laid out by
// SetUpImdgSummaryGrid: units of 20 feet and other lengths, gross tonnes and DG net weight, on deck
// (tier 80 and above) and in the hold, their sums, and the totals row. Cells
// hold plain numbers; empty cells mean nothing counted. The three counts go
// into the RowData of the rows named above, too.
ImdgSummaryCounts FillImdgSummary(const CargoStore& store, const PortChoice& port, Grid& grid);

// "IMDG Summary - Criteria :  " and the port choice as the page title says it.
std::string ImdgSummaryTitle(const PortChoice& port);

// The warning shown once per opened window when a class is not known.
std::string UnknownClassWarning(int unidentifiedClass);

}  // namespace quaymark
