/*
 * Sizes the bay plan window's row list and deck and hold tier lists from the codes the store uses.
 * The highest row and tiers are raised to at least the fixed minimums.
 */
#include "plans/bay_plan_lists.h"

#include <algorithm>

#include "plans/bay_grid.h"
#include "plans/codes_in_use.h"

namespace quaymark {

namespace {

constexpr int kLeastRow = 18;
constexpr int kLeastDeckTier = 96;
constexpr int kLeastHoldTier = 18;

}  // namespace

std::string_view BayPlanLists::Tiers(BaySide side) const {
    return side == BaySide::Deck ? deckTiers : holdTiers;
}

BayPlanLists ComputeBayPlanLists(const CargoStore& store) {
    const CodesInUse used(store);
    BayPlanLists lists;
    lists.rows = RowsAcross(std::max(used.HighestRow(), kLeastRow), true);
    // Deck tiers are taken from codes 80 to 99 and hold tiers from 0 to 78, each with its own
    // minimum.
    lists.deckTiers = TiersDown(used, std::max(used.HighestTier(80, 99), kLeastDeckTier), 80, 80);
    lists.holdTiers = TiersDown(used, std::max(used.HighestTier(0, 78), kLeastHoldTier), 2, 0);
    return lists;
}

}  // namespace quaymark
