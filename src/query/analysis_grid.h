#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid.h"
#include "query/data_checks.h"
#include "store/cargo_store.h"

namespace quaymark {

inline constexpr std::string_view kAnalysisFormat =
    ">Errors|<Description|>No|^Slot|^Size|^Type|<Container Id|>Weight|^POD|^POL";
// Background of a check's title row (blue-green-red).
inline constexpr std::uint32_t kCheckTitleBackColor = 0xFFFFC0;
inline constexpr std::string_view kNoAnalysisErrors = "No errors found in container data";

// The analysis table: per check a title row (its count, its title, its state
// picture, the number of detail rows as row data), then one hidden detail
// row per finding (running or group number, slot, size, type, id, weight in
// tonnes, POD, POL; the container number as row data).
void FillAnalysisGrid(const std::vector<CheckResult>& results, const CargoStore& store, Grid& grid);

// "7 errors found in file", or kNoAnalysisErrors for a total of 0.
std::string AnalysisStatusText(int totalFindings);

bool IsCheckTitleRow(const Grid& grid, int row);
// A click on a title row with findings shows its detail rows at the title
// row's height when they are hidden, hides them otherwise, and turns its
// picture. False when the row is no such title row.
bool ToggleCheckRow(Grid& grid, int row);
// The container of a detail row; 0 on any other row.
int AnalysisRowContainer(const Grid& grid, int row);

}  // namespace quaymark
