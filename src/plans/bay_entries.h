#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quaymark {

class CargoStore;

// One item of a bay selector: a single bay ("003") or an odd bay joined with
// the even bay that follows it ("001/002").
struct BayEntry {
    std::string text;
    // Position in DisplayIndex of the entry's first container.
    int start = 1;

    bool operator==(const BayEntry&) const = default;
};

// The bays an entry text names; second is empty for a single bay.
struct EntryBays {
    std::string_view first;
    std::string_view second;
    bool Contains(std::string_view bay) const { return bay == first || bay == second; }
};
EntryBays SplitEntry(std::string_view text);
inline bool IsSingleBay(std::string_view text) { return text.size() < 4; }

// Containers without a bay have no place in a bay drawing; the full cargo
// plan still lists them as an entry of their own.
enum class EmptyBay { Skip, OwnEntry };

// Sorts DisplayIndex by bay, which the entries and every bay drawing walk.
void SortByBay(CargoStore& store);

// The entries of a DisplayIndex sorted by bay, in that order, with the bays
// of blocked locations among them; an entry's start is where its bay's
// containers begin or, for a bay of blocked locations only, would begin.
std::vector<BayEntry> BuildBayEntries(const CargoStore& store, EmptyBay emptyBay = EmptyBay::Skip);

}  // namespace quaymark
