#include "plans/full_plan_layout.h"

#include <algorithm>

#include "plans/bay_entries.h"
#include "plans/order_lists.h"
#include "platform/numbers.h"
#include "platform/text_helpers.h"
#include "store/cargo_store.h"

namespace quaymark {

namespace {

// BBBRRTT of a slot: left-padded with "0" or cut to its last seven characters.
std::string SevenCharacterSlot(std::string_view slot) {
    if (slot.size() >= 7) return std::string(slot.substr(slot.size() - 7));
    return std::string(7 - slot.size(), '0') + std::string(slot);
}

bool FollowedByNextOddBay(const std::string& joined, const std::string& next) {
    const EntryBays bays = SplitEntry(joined);
    return !bays.second.empty() && LeadingNumber(next) - LeadingNumber(bays.second) == 1;
}

}  // namespace

FullPlanLayout BuildFullPlanLayout(CargoStore& store) {
    SortByBay(store);
    const std::vector<BayEntry> entries = BuildBayEntries(store, EmptyBay::OwnEntry);
    FullPlanLayout layout;
    const auto& index = store.DisplayIndex();
    for (std::size_t e = 0; e < entries.size(); ++e) {
        layout.entries.push_back(entries[e].text);
        const int end = e + 1 < entries.size() ? entries[e + 1].start : store.ContainerCount() + 1;
        const bool secondPlacements =
            e + 1 < entries.size() && FollowedByNextOddBay(entries[e].text, entries[e + 1].text);
        std::vector<FullPlanPlacement> doubled;
        for (int position = entries[e].start; position < end; ++position) {
            const int container = index[position];
            const std::string slot = SevenCharacterSlot(store.Field(container, FieldSlot));
            const int row = CodeIndex(kRowOrder, std::string_view(slot).substr(3, 2)) - 1;
            const int tier = CodeIndex(kFullTierOrder, std::string_view(slot).substr(5, 2)) - 1;
            if (row < 0 || tier < 0) continue;
            FullPlanPlacement placement{
                container, static_cast<int>(e), row, tier, store.Field(container, FieldSize) > "20",
                false};
            layout.placements.push_back(placement);
            if (secondPlacements && placement.isLong) {
                placement.entry += 1;
                placement.inOddBay = true;
                doubled.push_back(placement);
            }
        }
        layout.placements.insert(layout.placements.end(), doubled.begin(), doubled.end());
    }
    std::stable_sort(layout.placements.begin(), layout.placements.end(),
                     [](const FullPlanPlacement& a, const FullPlanPlacement& b) {
                         return a.entry != b.entry ? a.entry < b.entry : a.inOddBay < b.inOddBay;
                     });
    return layout;
}

}  // namespace quaymark
