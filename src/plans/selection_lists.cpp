#include "plans/selection_lists.h"

#include <algorithm>

#include "plans/codes_in_use.h"
#include "plans/order_lists.h"

namespace quaymark {

namespace {

// The fewest rows and tiers the plan shows: rows 12 across, deck tiers up to
// 90, hold tiers up to 14.
constexpr int kLeastRow = 12;
constexpr int kLeastDeckTier = 90;
constexpr int kLeastHoldTier = 14;

}  // namespace

SelectionLists ComputeSelectionLists(const CargoStore& store) {
    const CodesInUse used(store);
    SelectionLists lists;
    lists.rows = RowsAcross(std::max(used.HighestRow(), kLeastRow), used.Row(0));
    // Tier 80 only when in use; 82 and up always.
    lists.tiers = TiersDown(used, std::max(used.HighestTier(80, 99), kLeastDeckTier), 82, 80);
    lists.deckTiers = CodeCount(lists.tiers);
    lists.tiers += TiersDown(used, std::max(used.HighestTier(0, 78), kLeastHoldTier), 2, 0);
    return lists;
}

}  // namespace quaymark
