#pragma once

#include <string>
#include <string_view>

#include "grid/grid.h"
#include "grid/header_sort.h"
#include "query/query.h"
#include "store/cargo_store.h"

namespace quaymark {

inline constexpr std::string_view kQueryResultFormat =
    "^Bay|^Slot|<Container Id|^Type|>Weight|^POD|^POL|^Carrier|>Class|>Setting";
inline constexpr std::string_view kNoQueryResult = "No container satisfy set criteria";

// The empty result grid: its head and column widths.
void SetUpQueryResultGrid(Grid& grid);

// Counts of a run: units, 20' and longer units and their weights in kg.
struct QueryTotals {
    int units = 0;
    int units20 = 0;
    int units40 = 0;
    double weight20 = 0;
    double weight40 = 0;
    int teu = 0;
};

// " Found 3 units; 20FT = 1 / 12.0;  40FT = 2 / 40.5;  TEUS = 5 / 52.5", or
// kNoQueryResult without units.
std::string QueryResultLabel(const QueryTotals& totals);

// A run of the query over every container in table order: the query is
// prepared as the window shows it after the run, QueryMatch of every
// container set to whether it matches, and the grid refilled with a row per
// match, sorted as sort says, row 1 current.
QueryTotals RunQuery(CargoStore& store, Query& query, const HeaderSort& sort, Grid& grid);

}  // namespace quaymark
