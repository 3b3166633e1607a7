#include "plans/bay_entries.h"

#include "platform/numbers.h"
#include "store/cargo_store.h"

namespace quaymark {

namespace {

bool IsOddBay(std::string_view bay) { return static_cast<long long>(LeadingNumber(bay)) % 2 != 0; }

bool FollowsOddBay(std::string_view odd, std::string_view next) {
    return IsOddBay(odd) && LeadingNumber(next) == LeadingNumber(odd) + 1;
}

}  // namespace

EntryBays SplitEntry(std::string_view text) {
    if (IsSingleBay(text)) return {text, {}};
    return {text.substr(0, 3), text.substr(4)};
}

void SortByBay(CargoStore& store) { store.SortByFields(1, store.ContainerCount(), FieldBay); }

std::vector<BayEntry> BuildBayEntries(const CargoStore& store, EmptyBay emptyBay) {
    std::vector<BayEntry> entries;
    const auto& index = store.DisplayIndex();
    std::string_view lastBay;
    for (int position = 1; position <= store.ContainerCount(); ++position) {
        const std::string_view bay = store.Field(index[position], FieldBay);
        if (bay.empty() && emptyBay == EmptyBay::Skip) continue;
        if (!entries.empty() && bay == lastBay) continue;
        if (!entries.empty() && IsSingleBay(entries.back().text) && FollowsOddBay(lastBay, bay)) {
            entries.back().text += "/";
            entries.back().text += bay;
        } else {
            entries.push_back({std::string(bay), position});
        }
        lastBay = bay;
    }
    return entries;
}

}  // namespace quaymark
