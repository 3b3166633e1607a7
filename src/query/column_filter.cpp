/*
 * Matches containers against one filter value per grid column. "(All)" columns are ignored, the
 * class and live marks match any non-empty field, and other values must equal the field byte for
 * byte. ApplyColumnFilter stores the result as each container's QueryMatch.
 */
#include "query/column_filter.h"

#include <vector>

namespace quaymark {

namespace {

bool ColumnMatches(const CargoStore& store, int number, int column, const std::string& value) {
    const std::string_view field = store.Field(number, column);
    // The class mark is special only in the Class column; elsewhere it is compared literally.
    if (column == FieldClass && value == kClassFilter) return !field.empty();
    if (column == FieldSetting && value == kLiveFilter)
        return !field.empty() && field != "Dry reefer";
    return field == value;
}

}  // namespace

bool MatchesColumnFilter(const CargoStore& store, int number, const ColumnFilterValues& values) {
    for (int c = 0; c < kFilterColumns; ++c) {
        if (values[c] != kAllFilter && !ColumnMatches(store, number, c, values[c])) return false;
    }
    return true;
}

void ApplyColumnFilter(CargoStore& store, const ColumnFilterValues& values) {
    // Only the filtered columns are looked at, once per container.
    std::vector<int> filtered;
    // With no filtered columns, every container matches.
    for (int c = 0; c < kFilterColumns; ++c)
        if (values[c] != kAllFilter) filtered.push_back(c);
    // Containers are numbered from 1 to ContainerCount.
    for (int i = 1; i <= store.ContainerCount(); ++i) {
        bool match = true;
        for (const int c : filtered) {
            match = ColumnMatches(store, i, c, values[c]);
            if (!match) break;
        }
        store.SetQueryMatch(i, match);
    }
}

}  // namespace quaymark
