/*
 * Picks the container record numbers that an export writes, taken either from the container grid's
 * rows in their shown order or from the whole store.
 */
#include "session/export_rows.h"

#include "export/export_table.h"
#include "session/container_grid.h"

namespace quaymark {

std::vector<int> ContainerGridContainers(const Grid& containerGrid) {
    std::vector<int> containers;
    // Starts at kFirstContainerRow so that rows above it are left out. A grid with no body rows
    // gives an empty list.
    for (int row = kFirstContainerRow; row < containerGrid.Rows(); ++row)
        containers.push_back(containerGrid.RowData(row));
    return containers;
}

std::vector<int> ExportContainers(const CargoStore& store, const Grid& containerGrid,
                                  bool currentGridOnly) {
    return currentGridOnly ? ContainerGridContainers(containerGrid) : AllContainers(store);
}

}  // namespace quaymark
