/*
 * Builds the full cargo plan's layout from the store. It sorts the store by bay, splits it into
 * bay entries, and turns each container's and blocked location's slot into entry, row and tier
 * places in the bay plan's code lists. Placements are gathered entry by entry from consecutive
 * runs of the bay-sorted display index. A long unit in a joined entry followed by the next odd bay
 * is added a second time, to the next entry. Both lists end up ordered by entry, so a page can
 * find each entry's range by binary search.
 */
#include "plans/full_plan_layout.h"

#include <algorithm>
#include <map>

#include "plans/bay_entries.h"
#include "plans/order_lists.h"
#include "platform/numbers.h"
#include "platform/text_helpers.h"
#include "store/cargo_store.h"

namespace quaymark {

namespace {

// BBBRRTT of a slot: left-padded with "0" or cut to its last seven characters.
std::string SevenCharacterSlot(std::string_view slot) {
    // "0123456789" keeps "3456789", and "1020" becomes "0001020". The row is then characters 3..4
    // and the tier 5..6.
    if (slot.size() >= 7) return std::string(slot.substr(slot.size() - 7));
    return std::string(7 - slot.size(), '0') + std::string(slot);
}

bool FollowedByNextOddBay(const std::string& joined, const std::string& next) {
    const EntryBays bays = SplitEntry(joined);
    // True only when the joined entry has a second bay and the next entry's leading number is
    // exactly one more than that bay's.
    return !bays.second.empty() && LeadingNumber(next) - LeadingNumber(bays.second) == 1;
}

// The row and tier places of a seven-character slot, -1 when not listed.
std::pair<int, int> PlacesOf(const BayPlanLists& lists, std::string_view slot) {
    const std::string_view tier = slot.substr(5, 2);
    const int deck = CodeIndex(lists.deckTiers, tier);
    const int hold = CodeIndex(lists.holdTiers, tier);
    // Deck tiers take places from 0 and hold tiers follow them. With 5 deck tiers, the hold tier
    // listed second gets 5 + 2 - 1 = 6.
    const int tierPlace = deck > 0   ? deck - 1
                          : hold > 0 ? CodeCount(lists.deckTiers) + hold - 1
                                     : -1;
    return {CodeIndex(lists.rows, slot.substr(3, 2)) - 1, tierPlace};
}

void PlaceBlocked(const CargoStore& store, FullPlanLayout& layout) {
    std::map<std::string, int, std::less<>> entryOfBay;
    for (std::size_t e = 0; e < layout.entries.size(); ++e) {
        const EntryBays bays = SplitEntry(layout.entries[e]);
        // Both bays of a joined entry lead to that entry. emplace keeps the first entry when a bay
        // appears twice.
        entryOfBay.emplace(bays.first, static_cast<int>(e));
        if (!bays.second.empty()) entryOfBay.emplace(bays.second, static_cast<int>(e));
    }
    for (const BlockedSlot& slot : store.BlockedSlots()) {
        const auto entry = entryOfBay.find(slot.Bay());
        const auto [row, tier] = PlacesOf(layout.lists, SevenCharacterSlot(slot.slot));
        // A blocked slot is left out when its bay is in no entry or its row or tier is not listed.
        if (entry == entryOfBay.end() || row < 0 || tier < 0) continue;
        layout.blocked.push_back({entry->second, row, tier, slot.reason});
    }
    // The stable sort orders the list by entry, as OfEntry's binary search needs, and keeps the
    // store's order within each entry.
    std::stable_sort(layout.blocked.begin(), layout.blocked.end(),
                     [](const auto& a, const auto& b) { return a.entry < b.entry; });
}

}  // namespace

FullPlanLayout BuildFullPlanLayout(CargoStore& store) {
    SortByBay(store);
    const std::vector<BayEntry> entries = BuildBayEntries(store, EmptyBay::OwnEntry);
    FullPlanLayout layout;
    layout.lists = ComputeBayPlanLists(store);
    const auto& index = store.DisplayIndex();
    for (std::size_t e = 0; e < entries.size(); ++e) {
        layout.entries.push_back(entries[e].text);
        // An entry's containers run from its start in the display index to the next entry's start.
        // The last entry runs to ContainerCount + 1, so positions run up to ContainerCount.
        const int end = e + 1 < entries.size() ? entries[e + 1].start : store.ContainerCount() + 1;
        const bool secondPlacements =
            e + 1 < entries.size() && FollowedByNextOddBay(entries[e].text, entries[e + 1].text);
        std::vector<FullPlanPlacement> doubled;
        for (int position = entries[e].start; position < end; ++position) {
            const int container = index[position];
            const auto [row, tier] =
                PlacesOf(layout.lists, SevenCharacterSlot(store.Field(container, FieldSlot)));
            if (row < 0 || tier < 0) continue;
            FullPlanPlacement placement{
                container, static_cast<int>(e), row, tier, store.Field(container, FieldSize) > "20",
                false};
            layout.placements.push_back(placement);
            if (secondPlacements && placement.isLong) {
                // The copy moves to the next entry and is flagged, so that entry's block draws it
                // with the odd-bay mark.
                placement.entry += 1;
                placement.inOddBay = true;
                doubled.push_back(placement);
            }
        }
        // Copies are appended after all of this entry's own placements. The sort below then places
        // them in the next entry, behind its own units.
        layout.placements.insert(layout.placements.end(), doubled.begin(), doubled.end());
    }
    std::stable_sort(layout.placements.begin(), layout.placements.end(),
                     [](const FullPlanPlacement& a, const FullPlanPlacement& b) {
                         // Within an entry, own placements come before copies. Otherwise display
                         // order is kept, and it decides which unit in a shared slot is drawn as
                         // the first.
                         return a.entry != b.entry ? a.entry < b.entry : a.inOddBay < b.inOddBay;
                     });
    PlaceBlocked(store, layout);
    return layout;
}

}  // namespace quaymark
