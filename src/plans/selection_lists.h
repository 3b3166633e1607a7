#pragma once

#include <string>

namespace quaymark {

class CargoStore;

// The rows and tiers the selection bay plan covers: those the cargo uses,
// within fixed minimums, as order lists of two-character codes.
struct SelectionLists {
    std::string rows;
    // Deck tiers first, then hold tiers.
    std::string tiers;
    int deckTiers = 0;

    bool operator==(const SelectionLists&) const = default;
};

SelectionLists ComputeSelectionLists(const CargoStore& store);

}  // namespace quaymark
