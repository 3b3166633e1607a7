#pragma once

#include <string>
#include <vector>

#include "compare/header_comparison.h"
#include "store/cargo_store.h"

namespace quaymark {

// What is compared besides the units' slots.
struct CompareOptions {
    // Columns of the plan dump (see compared_fields.h).
    std::vector<int> fields;
    // Weights this many kilograms apart or closer count as the same.
    double weightToleranceKg = 0;

    static CompareOptions Defaults();
};

// A field of one unit that differs, with both texts as the plans give them.
struct FieldChange {
    int field = 0;  // dump column
    std::string oldText;
    std::string newText;
};

// One unit that is not the same in both plans. A unit in both plans may have
// moved and changed at once.
struct UnitDifference {
    int oldNumber = 0;  // container number in the old plan; 0: added
    int newNumber = 0;  // in the new plan; 0: removed
    std::string id;     // as the new plan writes it, else as the old
    std::string oldSlot;
    std::string newSlot;
    std::vector<FieldChange> changes;

    bool Removed() const { return newNumber == 0; }
    bool Added() const { return oldNumber == 0; }
    bool Moved() const { return oldNumber != 0 && newNumber != 0 && oldSlot != newSlot; }
    bool Changed() const { return !changes.empty(); }
};

// A slot that holds a unit in each plan, but not the same unit.
struct SlotExchange {
    std::string slot;
    std::string oldId;
    std::string newId;
};

struct ComparisonCounts {
    int removed = 0;
    int added = 0;
    int moved = 0;
    int changed = 0;
    int unchanged = 0;
};

struct PlanComparison {
    int oldContainers = 0;
    int newContainers = 0;
    ComparisonCounts counts;
    // Every unit that differs: by slot (the old one, for an added unit the new
    // one), then by id, whatever order the files list them in.
    std::vector<UnitDifference> units;
    std::vector<SlotExchange> slotExchanges;  // by slot
    std::vector<HeaderChange> header;

    bool Same() const { return units.empty() && header.empty(); }
};

// Matches the units of the two plans (see unit_matching.h) and lists what
// differs. Both stores are only read.
PlanComparison ComparePlans(const CargoStore& oldPlan, const CargoStore& newPlan,
                            const CompareOptions& options = CompareOptions::Defaults());

}  // namespace quaymark
