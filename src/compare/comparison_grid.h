#pragma once

#include <array>
#include <string_view>

#include "compare/plan_comparison.h"
#include "grid/grid.h"

namespace quaymark {

// The kinds the comparison's grid can be narrowed to.
enum class DifferenceFilter { All, Removed, Added, Moved, Changed, Header };

inline constexpr std::array<std::string_view, 6> kDifferenceFilterEntries = {
    "All differences", "Removed", "Added", "Moved", "Changed", "Header and slots"};

// Row datum of a grid row that is no unit's (a header line, a slot).
inline constexpr std::int32_t kNoUnitRow = -1;

// The differences as a table "Kind|Container Id|Old slot|New slot|Field|Old|New":
// a row for each kind of each unit (a changed unit a row per field), then the
// header lines and the slots that hold another unit. A unit's rows carry its
// index in comparison.units as their datum.
void FillComparisonGrid(const PlanComparison& comparison, DifferenceFilter filter, Grid& grid);

// "Removed : 1   Added : 2   Moved : 0   Changed : 3   Unchanged : 140".
std::string ComparisonCountsText(const ComparisonCounts& counts);

}  // namespace quaymark
