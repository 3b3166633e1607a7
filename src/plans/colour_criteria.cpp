/*
 * Maps command-line names to colour criteria. It builds each criterion's list of distinct values
 * from a single query over all criteria's fields, and a value's position in its list is its colour
 * rank.
 */
#include "plans/colour_criteria.h"

#include <algorithm>

#include "store/cargo_store.h"

namespace quaymark {

int CriterionNamed(std::string_view optionName) {
    if (optionName == "none") return -1;
    for (int i = 0; i < kCriterionCount; ++i)
        if (kColourCriteria[i].optionName == optionName) return i;
    return -2;
}

CriterionValues::CriterionValues(const CargoStore& store) {
    std::vector<int> fields;
    for (const ColourCriterion& criterion : kColourCriteria) fields.push_back(criterion.field);
    // One table call serves all nine fields, and its i-th list is taken as kColourCriteria[i]'s,
    // so the field order here decides which list belongs to which criterion.
    std::vector<std::vector<std::string>> table = store.DistinctValueTable(fields);
    for (int i = 0; i < kCriterionCount; ++i) {
        m_lists[i] = std::move(table[i]);
        m_capacity = std::max(m_capacity, static_cast<int>(m_lists[i].size()));
    }
}

int CriterionValues::ColourIndex(int criterion, std::string_view value) const {
    if (criterion < 0 || criterion >= kCriterionCount || value.empty()) return -1;
    const std::vector<std::string>& list = m_lists[criterion];
    // The binary search relies on the list being ascending by bytes. A value not present gives -1
    // rather than a neighbour's rank.
    const auto found = std::lower_bound(list.begin(), list.end(), value);
    if (found == list.end() || *found != value) return -1;
    return static_cast<int>(found - list.begin());
}

}  // namespace quaymark
