#pragma once

#include "grid/grid.h"
#include "reports/cargo_list_grid.h"

namespace quaymark {

// The cargo summary: a cell-by-cell copy of the main window's port summary
// grid, same rows and columns, with the summary's own widths and the port
// column left-aligned. Not sorted: the totals stay last.
ListTitles FillCargoSummary(const Grid& portSummary, Grid& list);

}  // namespace quaymark
