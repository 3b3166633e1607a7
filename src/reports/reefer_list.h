#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "grid/grid.h"
#include "grid/header_sort.h"
#include "reports/cargo_list_grid.h"
#include "store/cargo_store.h"
#include "store/port_choice.h"

namespace quaymark {

inline constexpr std::string_view kReeferListFormat =
    "^Bay|^Slot|<Container Id|^Size|^POL|^POD|>Weight|^Carrier|>Setting|^Unit|>Min Range|"
    ">Max Range|<Comodity";

// The status box: which reefers the list shows, in the order of its entries.
enum class ReeferStatus : std::uint8_t { All, Live, Dry, Empty };
inline constexpr std::array<std::string_view, 4> kReeferStatusEntries = {
    "All Reefers", "Live Reefers", "Dry Reefers", "Empty Reefers"};
std::string_view ReeferStatusText(ReeferStatus status);

// True when a reefer (group type "RF") shows under status: live ones are
// neither empty ("MT") nor set to "Dry reefer".
bool ReeferShows(const CargoStore& store, int container, ReeferStatus status);

// Every reefer, in table order, whose discharge port passes the port choice
// and that shows under status; sorted as sort says.
ListTitles FillReeferList(const CargoStore& store, const PortChoice& port, ReeferStatus status,
                          const HeaderSort& sort, Grid& list);
ListTitles ReeferListTitles(const Grid& list, const HeaderSort& sort, const PortChoice& port,
                            ReeferStatus status);

}  // namespace quaymark
