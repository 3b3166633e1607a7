#include "compare/unit_matching.h"

#include <unordered_map>

namespace quaymark {

namespace {

// How often an id stands in each plan, and the last unit that has it there.
struct IdUse {
    int oldCount = 0;
    int newCount = 0;
    int oldNumber = 0;
    int newNumber = 0;

    bool Unique() const { return oldCount <= 1 && newCount <= 1; }
};

using IdUses = std::unordered_map<std::string_view, IdUse>;

// Each unit's comparable id (the store's own text when it needs no change),
// and its entry in uses; entry 0 unused.
struct PlanIds {
    std::vector<std::string> changed;  // ids rewritten without blanks or small letters
    std::vector<std::string_view> ids;
    std::vector<IdUse*> uses;
};

bool IsComparable(std::string_view id) {
    for (char c : id) {
        if (static_cast<unsigned char>(c) <= ' ' || (c >= 'a' && c <= 'z')) return false;
    }
    return true;
}

void ReadIds(const CargoStore& plan, PlanIds& plan_ids) {
    const auto count = static_cast<std::size_t>(plan.ContainerCount()) + 1;
    plan_ids.changed.resize(count);
    plan_ids.ids.resize(count);
    plan_ids.uses.assign(count, nullptr);
    for (int n = 1; n <= plan.ContainerCount(); ++n) {
        const std::string_view id = plan.Field(n, FieldContainerId);
        if (IsComparable(id)) {
            plan_ids.ids[n] = id;
        } else {
            plan_ids.changed[n] = ComparableId(id);
            plan_ids.ids[n] = plan_ids.changed[n];
        }
    }
}

// The key of a unit matched by slot and id. The separator stands in no id
// (blanks and control characters are left out of one).
std::string SlotKey(const CargoStore& plan, int n, std::string_view id) {
    std::string key(plan.Field(n, FieldSlot));
    key += '\x1f';
    key += id;
    return key;
}

bool BySlot(const PlanIds& plan, int n) { return plan.ids[n].empty() || !plan.uses[n]->Unique(); }

// Units without an id, or with one that stands twice in a plan, pair with a
// unit of the same slot and id, in file order.
void MatchBySlot(const CargoStore& oldPlan, const PlanIds& oldIds, const CargoStore& newPlan,
                 const PlanIds& newIds, UnitMatching& matching) {
    std::unordered_map<std::string, int> firstOld;
    std::vector<int> nextOld(oldIds.ids.size(), 0);
    for (int n = oldPlan.ContainerCount(); n >= 1; --n) {
        if (!BySlot(oldIds, n)) continue;
        auto [entry, inserted] = firstOld.try_emplace(SlotKey(oldPlan, n, oldIds.ids[n]), n);
        if (!inserted) {
            nextOld[n] = entry->second;
            entry->second = n;
        }
    }
    if (firstOld.empty()) return;
    for (int m = 1; m <= newPlan.ContainerCount(); ++m) {
        if (!BySlot(newIds, m)) continue;
        const auto found = firstOld.find(SlotKey(newPlan, m, newIds.ids[m]));
        if (found == firstOld.end() || found->second == 0) continue;
        const int n = found->second;
        found->second = nextOld[n];
        matching.newOfOld[n] = m;
        matching.oldOfNew[m] = n;
    }
}

}  // namespace

std::string ComparableId(std::string_view id) {
    std::string key;
    key.reserve(id.size());
    for (char c : id) {
        if (static_cast<unsigned char>(c) <= ' ') continue;
        key += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return key;
}

UnitMatching MatchUnits(const CargoStore& oldPlan, const CargoStore& newPlan) {
    PlanIds oldIds;
    PlanIds newIds;
    ReadIds(oldPlan, oldIds);
    ReadIds(newPlan, newIds);
    IdUses uses;
    uses.reserve(oldIds.ids.size() + newIds.ids.size());
    for (std::size_t n = 1; n < oldIds.ids.size(); ++n) {
        IdUse& use = uses[oldIds.ids[n]];
        ++use.oldCount;
        use.oldNumber = static_cast<int>(n);
        oldIds.uses[n] = &use;
    }
    for (std::size_t m = 1; m < newIds.ids.size(); ++m) {
        IdUse& use = uses[newIds.ids[m]];
        ++use.newCount;
        use.newNumber = static_cast<int>(m);
        newIds.uses[m] = &use;
    }

    UnitMatching matching;
    matching.newOfOld.assign(oldIds.ids.size(), 0);
    matching.oldOfNew.assign(newIds.ids.size(), 0);
    // An id once in each plan pairs its units wherever they stand.
    for (const auto& [id, use] : uses) {
        if (id.empty() || use.oldCount != 1 || use.newCount != 1) continue;
        matching.newOfOld[use.oldNumber] = use.newNumber;
        matching.oldOfNew[use.newNumber] = use.oldNumber;
    }
    MatchBySlot(oldPlan, oldIds, newPlan, newIds, matching);
    return matching;
}

}  // namespace quaymark
