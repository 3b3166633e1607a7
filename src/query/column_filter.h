#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/cargo_store.h"

namespace quaymark {

// The container grid's columns filter Fields 0 to 14.
inline constexpr int kFilterColumns = 15;
// The filter value of a column that is not filtered.
inline constexpr std::string_view kAllFilter = "(All)";
// Filter values that match every container with a Class (column 7), and every
// container with a Setting other than "Dry reefer" (column 8).
inline constexpr std::string_view kClassFilter = "(Class)";
inline constexpr std::string_view kLiveFilter = "(Live)";

using ColumnFilterValues = std::array<std::string, kFilterColumns>;

// True when the container matches every column's value: "(All)" always, the
// two marks as above, any other value only the field with exactly its bytes.
bool MatchesColumnFilter(const CargoStore& store, int number, const ColumnFilterValues& values);

// QueryMatch of every container := it matches the filter values.
void ApplyColumnFilter(CargoStore& store, const ColumnFilterValues& values);

}  // namespace quaymark
