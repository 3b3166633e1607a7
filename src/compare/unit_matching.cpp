#include "compare/unit_matching.h"

#include <algorithm>
#include <unordered_map>

namespace quaymark {

namespace {

// Keys of one plan's units, by container number.
std::vector<std::string> IdKeys(const CargoStore& plan) {
    std::vector<std::string> keys(static_cast<std::size_t>(plan.ContainerCount()) + 1);
    for (int n = 1; n <= plan.ContainerCount(); ++n)
        keys[n] = ComparableId(plan.Field(n, FieldContainerId));
    return keys;
}

void CountKeys(const std::vector<std::string>& keys,
               std::unordered_map<std::string_view, int>& counts) {
    for (std::size_t n = 1; n < keys.size(); ++n) ++counts[keys[n]];
}

// The key each unit is matched by: its id, or, when it has none or the id
// stands more than once in a plan, its slot and id. The separator stands in
// no id (blanks and control characters are left out of one), so slot keys
// meet only slot keys.
std::vector<std::string> MatchKeys(const CargoStore& plan, const std::vector<std::string>& ids,
                                   const std::unordered_map<std::string_view, int>& counts) {
    std::vector<std::string> keys(ids.size());
    for (std::size_t n = 1; n < ids.size(); ++n) {
        const auto found = counts.find(ids[n]);
        if (!ids[n].empty() && found != counts.end() && found->second <= 1) {
            keys[n] = ids[n];
            continue;
        }
        keys[n].append("\x1f").append(plan.Field(static_cast<int>(n), FieldSlot));
        keys[n].append("\x1f").append(ids[n]);
    }
    return keys;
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
    std::vector<std::string> oldKeys;
    std::vector<std::string> newKeys;
    {
        const std::vector<std::string> oldIds = IdKeys(oldPlan);
        const std::vector<std::string> newIds = IdKeys(newPlan);
        // An id twice in either plan names no single unit in both.
        std::unordered_map<std::string_view, int> counts;
        std::unordered_map<std::string_view, int> newCounts;
        counts.reserve(oldIds.size() + newIds.size());
        newCounts.reserve(newIds.size());
        CountKeys(oldIds, counts);
        CountKeys(newIds, newCounts);
        for (const auto& [key, count] : newCounts) {
            int& most = counts[key];
            most = std::max(most, count);
        }
        oldKeys = MatchKeys(oldPlan, oldIds, counts);
        newKeys = MatchKeys(newPlan, newIds, counts);
    }

    UnitMatching matching;
    matching.newOfOld.assign(oldKeys.size(), 0);
    matching.oldOfNew.assign(newKeys.size(), 0);
    // The old units of each key in file order: the first, then a chain.
    std::unordered_map<std::string_view, int> firstOld;
    firstOld.reserve(oldKeys.size());
    std::vector<int> nextOld(oldKeys.size(), 0);
    for (int n = static_cast<int>(oldKeys.size()) - 1; n >= 1; --n) {
        auto [entry, inserted] = firstOld.try_emplace(oldKeys[n], n);
        if (!inserted) {
            nextOld[n] = entry->second;
            entry->second = n;
        }
    }
    for (int m = 1; m < static_cast<int>(newKeys.size()); ++m) {
        const auto found = firstOld.find(newKeys[m]);
        if (found == firstOld.end() || found->second == 0) continue;
        const int n = found->second;
        found->second = nextOld[n];
        matching.newOfOld[n] = m;
        matching.oldOfNew[m] = n;
    }
    return matching;
}

}  // namespace quaymark
