/*
 * Turns a store sorted by bay into the bay selector's entries. A merge walk goes over the
 * DisplayIndex and over the sorted, de-duplicated bays of blocked locations, emitting each bay
 * once. An odd bay is joined with the next even bay into one entry such as "001/002". Each entry
 * records the DisplayIndex position where its containers start. SortByBay must run first, because
 * both the walk and the merge rely on bay order.
 */
#include "plans/bay_entries.h"

#include <algorithm>

#include "platform/numbers.h"
#include "store/cargo_store.h"

namespace quaymark {

namespace {

// Odd by the bay's leading number, so "003" is odd and "004" is not.
bool IsOddBay(std::string_view bay) { return static_cast<long long>(LeadingNumber(bay)) % 2 != 0; }

bool FollowsOddBay(std::string_view odd, std::string_view next) {
    return IsOddBay(odd) && LeadingNumber(next) == LeadingNumber(odd) + 1;
}

// Bays that hold blocked locations, sorted: a bay of only blocked locations
// still gets its drawing.
std::vector<std::string> BlockedBays(const CargoStore& store) {
    std::vector<std::string> bays;
    for (const BlockedSlot& slot : store.BlockedSlots()) bays.emplace_back(slot.Bay());
    std::sort(bays.begin(), bays.end());
    bays.erase(std::unique(bays.begin(), bays.end()), bays.end());
    return bays;
}

}  // namespace

// A joined entry splits into three characters, a separator and the rest: "001/002" gives "001" and
// "002".
EntryBays SplitEntry(std::string_view text) {
    if (IsSingleBay(text)) return {text, {}};
    return {text.substr(0, 3), text.substr(4)};
}

void SortByBay(CargoStore& store) { store.SortByFields(1, store.ContainerCount(), FieldBay); }

std::vector<BayEntry> BuildBayEntries(const CargoStore& store, EmptyBay emptyBay) {
    const std::vector<std::string> blocked = BlockedBays(store);
    std::vector<BayEntry> entries;
    std::string_view lastBay;
    const auto visit = [&](std::string_view bay, int position) {
        // A bay already emitted, from containers or from the blocked list, adds nothing.
        if (!entries.empty() && bay == lastBay) return;
        // Joins only onto a single-bay entry, so "001/002" never takes "003". For example, last
        // bay "001" followed by "002" makes "001/002".
        if (!entries.empty() && IsSingleBay(entries.back().text) && FollowsOddBay(lastBay, bay)) {
            entries.back().text += "/";
            entries.back().text += bay;
        } else {
            entries.push_back({std::string(bay), position});
        }
        lastBay = bay;
    };
    const auto& index = store.DisplayIndex();
    std::size_t b = 0;
    for (int position = 1; position <= store.ContainerCount();) {
        const std::string_view bay = store.Field(index[position], FieldBay);
        // A blocked bay sorting before the current container's bay is emitted first, at that
        // container's position, and the position does not advance.
        if (b < blocked.size() && blocked[b] < bay) {
            visit(blocked[b++], position);
            continue;
        }
        // A container with an empty bay is skipped unless EmptyBay::OwnEntry asks for an entry of
        // its own.
        if (!bay.empty() || emptyBay == EmptyBay::OwnEntry) visit(bay, position);
        ++position;
    }
    // Blocked bays sorting after every container start just past the last position, at count + 1.
    for (; b < blocked.size(); ++b) visit(blocked[b], store.ContainerCount() + 1);
    return entries;
}

}  // namespace quaymark
