#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid.h"
#include "session/container_grid.h"
#include "store/cargo_store.h"

namespace quaymark::test {

// Fields 0 to 14 of a container: the columns of the container grid.
using GridFields = std::array<std::string_view, kContainerGridCols>;

inline int AddContainer(CargoStore& store, const GridFields& fields) {
    const int number = store.OpenContainer();
    for (int c = 0; c < kContainerGridCols; ++c) store.SetField(number, c, fields[c]);
    return number;
}

// Column texts of the container rows, top to bottom.
inline std::vector<std::string> BodyColumn(const Grid& grid, int column) {
    std::vector<std::string> texts;
    for (int row = kFirstContainerRow; row < grid.Rows(); ++row)
        texts.push_back(grid.TextMatrix(row, column));
    return texts;
}

inline std::vector<int> BodyRowData(const Grid& grid) {
    std::vector<int> numbers;
    for (int row = kFirstContainerRow; row < grid.Rows(); ++row)
        numbers.push_back(grid.RowData(row));
    return numbers;
}

}  // namespace quaymark::test
