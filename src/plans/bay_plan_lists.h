#pragma once

#include <string>
#include <string_view>

#include "plans/order_lists.h"

namespace quaymark {

class CargoStore;
enum class BaySide;

// The rows and the deck and hold tiers of the bay plan window: the order
// lists of its 19 rows and 9 tiers a side, grown to every code the plan uses
// beyond them (rows past 18, deck tiers past 96, hold tiers past 18, odd
// tiers).
struct BayPlanLists {
    std::string rows{kRowOrder};
    std::string deckTiers{kDeckTierOrder};
    std::string holdTiers{kHoldTierOrder};

    std::string_view Tiers(BaySide side) const;
    bool operator==(const BayPlanLists&) const = default;
};

BayPlanLists ComputeBayPlanLists(const CargoStore& store);

}  // namespace quaymark
