#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "grid/grid.h"
#include "store/cargo_store.h"

namespace quaymark {

// The container type summary's table: one head row and 20 body rows (the four
// lengths, their "Total", a gap, high cube, OOG, class, break bulk and the
// ISO groups); columns Full, Empty, Total, Weight and Av.Weight.
inline constexpr int kTypeSummaryRows = 21;
inline constexpr int kTypeSummaryCols = 6;
inline constexpr int kTypeSummaryTotalRow = 5;

// Lays the grid out as the empty table: heads, labels, sizes, the totals'
// background.
void SetUpContainerTypeSummaryGrid(Grid& grid);

// Counts every container of the store (or those of one carrier) into the
// table laid out by SetUpContainerTypeSummaryGrid: counts as whole numbers,
// weights and average weights as tonnes; cells of 0 stay empty.
void FillContainerTypeSummary(const CargoStore& store, const std::optional<std::string>& carrier,
                              Grid& grid);

// The printed page's title for the operator box text.
std::string ContainerTypeSummaryTitle(std::string_view operatorText);

}  // namespace quaymark
