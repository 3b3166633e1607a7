#pragma once

#include <string_view>

#include "grid/grid.h"
#include "grid/header_sort.h"
#include "reports/cargo_list_grid.h"
#include "store/cargo_store.h"

namespace quaymark {

inline constexpr std::string_view kContainerListFormat =
    "^Bay|^Slot|<Container Id|^Size|^POL|^POD|>Weight|^Carrier|^Type|>Class|>Setting|^Height|"
    "^Full|<Delivery|<Opt Port";

// The container list: one row per body row of the main window's container
// grid (the rows below its fixed header and filter rows, whose row data is
// the container number), in that grid's order, then sorted as sort says.
// filterCaption is the main window's FilterCaption(), printed in the title.
ListTitles FillContainerList(const CargoStore& store, const Grid& containerGrid,
                             std::string_view filterCaption, const HeaderSort& sort, Grid& list);
// The titles again after a header click re-sorted the list.
ListTitles ContainerListTitles(const Grid& list, const HeaderSort& sort,
                               std::string_view filterCaption, int containerCount);

}  // namespace quaymark
