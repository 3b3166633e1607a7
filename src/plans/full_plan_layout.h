#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "plans/bay_plan_lists.h"

namespace quaymark {

class CargoStore;

// A container's square in the full cargo plan.
struct FullPlanPlacement {
    int container = 0;
    // Entry place (0-based) and row and tier places (0-based in the layout's
    // rows and its deck tiers followed by its hold tiers).
    int entry = 0;
    int row = 0;
    int tier = 0;
    // Size above "20" as text.
    bool isLong = false;
    // A long unit of a joined entry drawn again in the next odd bay.
    bool inOddBay = false;

    bool operator==(const FullPlanPlacement&) const = default;
};

// A blocked location's square: entry, row and tier places as a container's.
struct FullPlanBlocked {
    int entry = 0;
    int row = 0;
    int tier = 0;
    std::string reason;

    bool operator==(const FullPlanBlocked&) const = default;
};

// The whole plan: every bay entry and the squares drawn in each. Places come
// from the Slot in the bay plan's lists, grown to every code in use; only a
// code that is not two digits is left out.
struct FullPlanLayout {
    BayPlanLists lists;
    std::vector<std::string> entries;
    // Ordered by entry, second placements after the entry's own.
    std::vector<FullPlanPlacement> placements;
    // Ordered by entry.
    std::vector<FullPlanBlocked> blocked;

    static constexpr int kEntriesPerPage = 15;
    int PageCount() const {
        return std::max(1,
                        static_cast<int>((entries.size() + kEntriesPerPage - 1) / kEntriesPerPage));
    }
};

// Sorts DisplayIndex by bay.
FullPlanLayout BuildFullPlanLayout(CargoStore& store);

}  // namespace quaymark
