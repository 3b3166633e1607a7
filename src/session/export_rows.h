#pragma once

#include <vector>

#include "grid/grid.h"
#include "store/cargo_store.h"

namespace quaymark {

// The containers of the main window's container grid, in the order shown.
std::vector<int> ContainerGridContainers(const Grid& containerGrid);

// What an export writes: with currentGridOnly the rows of the container grid,
// else every container of the store in table order, whatever filter is set.
std::vector<int> ExportContainers(const CargoStore& store, const Grid& containerGrid,
                                  bool currentGridOnly);

}  // namespace quaymark
