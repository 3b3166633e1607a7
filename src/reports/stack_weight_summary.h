#pragma once

#include <string>

#include "grid/grid.h"
#include "reports/cargo_list_grid.h"
#include "store/cargo_store.h"

namespace quaymark {

class Settings;

// Highest stack weights in tonnes, by bay parity (odd: 20-foot, even:
// 40-foot) and deck or hold. 1000 t or more means no limit.
struct StackLimits {
    double deck20 = 1000;
    double deck40 = 1000;
    double hold20 = 1000;
    double hold40 = 1000;
};

// StackMaxDeck20, StackMaxDeck40, StackMaxHold20 and StackMaxHold40 of
// [Config], each "1000" when absent.
StackLimits ReadStackLimits(const Settings& settings);

// What the stack weight window shows beside its grid and prints under it.
struct StackWeightSummary {
    ListTitles titles;
    std::string legend;      // the underline legend (Label1(1))
    std::string deckLimits;  // "Limit 20' Deck = ..." (Label1(2))
    std::string holdLimits;  // "Limit 20' Hold = ..." (Label1(3))
};

// The stack weight table: a Deck and a Hold row per distinct bay, a column
// per row number from the outermost even row across to the outermost odd
// one, "00" only when a container stands in it. Each cell is the stack's
// weight in tonnes ("--" when empty); a 40-foot stack between two 20-foot
// bays carries the heavier neighbour too and is underlined; a stack above
// its limit is bold. Sorts the store's DisplayIndex by bay.
StackWeightSummary FillStackWeightSummary(CargoStore& store, const StackLimits& limits, Grid& grid);

}  // namespace quaymark
