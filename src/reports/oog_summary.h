#pragma once

#include <string>
#include <string_view>

#include "grid/grid.h"
#include "grid/header_sort.h"
#include "store/cargo_store.h"

namespace quaymark {

inline constexpr std::string_view kOogSummaryFormat =
    ">Bay|^Slot|<Container Id|^Type|<POL|<POD|>Top|>Left|>Right|>Aft|>Front|>Weight";

// What the OOG window shows under its grid and prints as its title.
struct OogSummaryTexts {
    std::string title;  // lblTitle
    std::string count;  // Label1
};

// The out-of-gauge containers (height "OOG") in table order with their
// overhangs as stored and their weight in tonnes, sorted as sort says.
OogSummaryTexts FillOogSummary(const CargoStore& store, const HeaderSort& sort, Grid& grid);

// The title and count of a filled (or re-sorted) summary.
OogSummaryTexts OogSummaryTextsOf(const Grid& grid, const HeaderSort& sort);

}  // namespace quaymark
