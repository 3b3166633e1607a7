#pragma once

#include <string_view>

#include "grid/grid.h"
#include "grid/header_sort.h"
#include "reports/cargo_list_grid.h"
#include "store/cargo_store.h"
#include "store/port_choice.h"

namespace quaymark {

inline constexpr std::string_view kBreakBulkListFormat =
    "^Bay|^Slot|<Bulk Reference|^Size|^POL|^POD|^Carrier|>Weight|>Lenght|>Width|>Height|"
    "<Description";

// Every break bulk item (group type "Bulk"), in table order, whose discharge
// port passes the port choice; sorted as sort says.
ListTitles FillBreakBulkList(const CargoStore& store, const PortChoice& port,
                             const HeaderSort& sort, Grid& list);
// The window says what it lists and how many; the print title adds the port.
ListTitles BreakBulkListTitles(const Grid& list, const PortChoice& port);

}  // namespace quaymark
