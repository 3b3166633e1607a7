/*
 * Compares two cargo plans unit by unit. ComparePlans pairs units through MatchUnits and walks the
 * old plan first: an unpaired unit counts as removed, and a paired one is kept only if it moved or
 * a compared field differs. It then walks the new plan for unpaired, added units. The list is
 * sorted, and ExchangedSlots and CompareHeaders add the slot and header differences. A unit that
 * both moved and changed counts under moved and under changed, while unchanged counts only paired
 * units with neither.
 */
#include "compare/plan_comparison.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "compare/compared_fields.h"
#include "compare/unit_matching.h"
#include "platform/numbers.h"
#include "platform/text_helpers.h"

namespace quaymark {

namespace {

// With a tolerance of 50, weights "20000" and "20040" compare as their leading numbers, 40 apart,
// and count as the same. Other fields differ only when their texts still differ after blanks at
// both ends are trimmed.
bool SameValue(int field, std::string_view before, std::string_view after,
               const CompareOptions& options) {
    if (before == after) return true;
    // Weights are numbers: "20000" and "20000.0" are one weight, and a scale
    // may be allowed its tolerance.
    if (field == FieldWeight)
        return std::fabs(LeadingNumber(before) - LeadingNumber(after)) <= options.weightToleranceKg;
    // The id matched the units: written with blanks or small letters it is the same id.
    if (field == FieldContainerId) return ComparableId(before) == ComparableId(after);
    return TrimBlanks(before) == TrimBlanks(after);
}

std::vector<FieldChange> ChangedFields(const CargoStore& oldPlan, int n, const CargoStore& newPlan,
                                       int m, const CompareOptions& options) {
    std::vector<FieldChange> changes;
    for (int field : options.fields) {
        // Fields for which FollowsFromSlot holds are skipped here; a slot difference shows through
        // Moved() instead.
        if (FollowsFromSlot(field)) continue;
        const std::string_view before = ComparedFieldText(oldPlan, n, field);
        const std::string_view after = ComparedFieldText(newPlan, m, field);
        if (!SameValue(field, before, after, options))
            changes.push_back({field, std::string(before), std::string(after)});
    }
    return changes;
}

const std::string& SortSlot(const UnitDifference& unit) {
    return unit.Added() ? unit.newSlot : unit.oldSlot;
}

// Ties on slot and id put the removed unit before the added one, since Added() is false for it.
void SortUnits(std::vector<UnitDifference>& units) {
    std::sort(units.begin(), units.end(), [](const UnitDifference& a, const UnitDifference& b) {
        if (SortSlot(a) != SortSlot(b)) return SortSlot(a) < SortSlot(b);
        if (a.id != b.id) return a.id < b.id;
        return a.Added() < b.Added();
    });
}

void Count(const UnitDifference& unit, ComparisonCounts& counts) {
    if (unit.Removed()) ++counts.removed;
    if (unit.Added()) ++counts.added;
    if (unit.Moved()) ++counts.moved;
    if (unit.Changed()) ++counts.changed;
}

// Each slot of the new plan whose old occupant is another unit, once. Only a
// unit that came or moved into its slot can stand where another stood.
std::vector<SlotExchange> ExchangedSlots(const CargoStore& oldPlan, const CargoStore& newPlan,
                                         const UnitMatching& matching) {
    // Keys are views into the new plan's slot texts, so the map holds only while newPlan does. A
    // new unit arrives in a slot when it is added or when its partner stood in another slot.
    std::unordered_map<std::string_view, int> arrivals;  // slot -> first new unit there
    for (int m = 1; m <= newPlan.ContainerCount(); ++m) {
        const int n = matching.oldOfNew[m];
        const std::string_view slot = newPlan.Field(m, FieldSlot);
        if (n == 0 || oldPlan.Field(n, FieldSlot) != slot) arrivals.try_emplace(slot, m);
    }
    std::vector<SlotExchange> slots;
    if (arrivals.empty()) return slots;
    for (int n = 1; n <= oldPlan.ContainerCount(); ++n) {
        const auto arrival = arrivals.find(oldPlan.Field(n, FieldSlot));
        // A zero entry marks a slot already judged by its first old unit.
        if (arrival == arrivals.end() || arrival->second == 0) continue;
        // Break-bulk pieces share a slot: it holds another unit only when its
        // first old unit left it.
        const int partner = matching.newOfOld[n];
        // Example: old A stands in 01 and new B stands in 01, while A now stands in 02. The
        // arrival at 01 is B, and A's partner stands elsewhere, so {01, A, B} is listed.
        if (partner == 0 || newPlan.Field(partner, FieldSlot) != arrival->first) {
            slots.push_back({std::string(arrival->first),
                             std::string(oldPlan.Field(n, FieldContainerId)),
                             std::string(newPlan.Field(arrival->second, FieldContainerId))});
        }
        arrival->second = 0;  // one line per slot
    }
    std::sort(slots.begin(), slots.end(),
              [](const SlotExchange& a, const SlotExchange& b) { return a.slot < b.slot; });
    return slots;
}

}  // namespace

CompareOptions CompareOptions::Defaults() {
    CompareOptions options;
    options.fields = DefaultComparedFields();
    return options;
}

PlanComparison ComparePlans(const CargoStore& oldPlan, const CargoStore& newPlan,
                            const CompareOptions& options) {
    PlanComparison result;
    result.oldContainers = oldPlan.ContainerCount();
    result.newContainers = newPlan.ContainerCount();
    const UnitMatching matching = MatchUnits(oldPlan, newPlan);

    for (int n = 1; n <= oldPlan.ContainerCount(); ++n) {
        const int m = matching.newOfOld[n];
        UnitDifference unit;
        unit.oldNumber = n;
        unit.newNumber = m;
        unit.oldSlot = oldPlan.Field(n, FieldSlot);
        if (m != 0) {
            unit.newSlot = newPlan.Field(m, FieldSlot);
            unit.changes = ChangedFields(oldPlan, n, newPlan, m, options);
            // A paired unit that neither moved nor changed only adds to the unchanged count and is
            // not listed.
            if (!unit.Moved() && !unit.Changed()) {
                ++result.counts.unchanged;
                continue;
            }
        }
        unit.id = (m != 0 ? newPlan : oldPlan).Field(m != 0 ? m : n, FieldContainerId);
        Count(unit, result.counts);
        result.units.push_back(std::move(unit));
    }
    for (int m = 1; m <= newPlan.ContainerCount(); ++m) {
        if (matching.oldOfNew[m] != 0) continue;
        UnitDifference unit;
        unit.newNumber = m;
        unit.id = newPlan.Field(m, FieldContainerId);
        unit.newSlot = newPlan.Field(m, FieldSlot);
        Count(unit, result.counts);
        result.units.push_back(std::move(unit));
    }
    // Sorting after both walks merges removed, moved and added units into one slot order.
    SortUnits(result.units);
    result.slotExchanges = ExchangedSlots(oldPlan, newPlan, matching);
    result.header = CompareHeaders(oldPlan, newPlan);
    return result;
}

}  // namespace quaymark
