#pragma once

#include <string_view>

#include "grid/grid.h"
#include "platform/progress.h"
#include "store/cargo_store.h"
#include "store/reference_data.h"

namespace quaymark {

// The port summary grid of the main window (grdMain): one row per discharge
// port with counts and weights, an empty row, then "Totals o/b".
inline constexpr int kPortSummaryCols = 15;
inline constexpr std::string_view kPortSummaryFormat =
    "<Port|>Units|>TEU|>Total Weight|^RF|^DRY|^Class|^ Full|^  Mt|>40'|>40' - Weight|>20'|"
    ">20' - Weight|>BB - Units|>BB - Weight";

// Header row, column widths and alignments: the header cells keep the marks of
// the format string, the body cells are right-aligned except the port column.
void SetUpPortSummaryGrid(Grid& grid);

// What the window enables after the summary is built.
struct PortSummaryFacts {
    int portRows = 0;           // rows before the empty row and the totals
    long long classTotal = 0;   // Reports > IMDG List when above 0
    long long reeferTotal = 0;  // Reports > Reefer List and Export GRASP when above 0
};

// FillMainGrid without the menus: refills grid (set up by SetUpPortSummaryGrid)
// from the store. With no containers only the header row is left and the
// status texts are untouched. Otherwise sorts the store's DisplayIndex by
// discharge port and advances the progress bar. The window sets the right
// status text to "Ports : " + the port row count. The window enables its
// menus from the facts and empties the container grid's filter lists.
PortSummaryFacts FillMainGrid(CargoStore& store, const ReferenceData& reference, Grid& grid,
                              Progress& progress);

}  // namespace quaymark
