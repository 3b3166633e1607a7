#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid.h"
#include "grid/grid_sort.h"
#include "session/container_grid.h"

namespace quaymark {

// A filter list in the order its drop list shows it: sorted alphabetically,
// case ignored ("(All)" and the other marks first, as "(" precedes letters
// and digits).
std::vector<std::string> DropListOrder(std::vector<std::string> list);

struct FilterListBuild {
    std::array<std::vector<std::string>, kContainerGridCols> lists;
    // The row data of the body rows after the last of the column sorts, before
    // the grid is sorted back by its sort column.
    std::vector<std::int32_t> rows;
};

// BuildFilterLists on the body rows of the container grid. The rule is: for each column in turn,
// sort the rows by it as text, descending, case ignored (a stable sort of the rows as the previous
// column left them), and list "(All)", "(Class)" for column 7 or
// "(Live)" for column 8, then the values from the top down to the first empty
// one, each that differs in its bytes from the one before; a column whose top
// value is empty gets no list. Done here without moving rows 15 times: each
// sort is a counting sort on the rank of a row's value among the column's
// distinct values, which gives the same order.
FilterListBuild BuildFilterListsOf(const Grid& grid);

}  // namespace quaymark
