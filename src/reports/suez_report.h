#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid.h"
#include "store/cargo_store.h"

namespace quaymark {

// The tiers of the Suez canal report, two characters a place: deck 98 down to
// 80, a separator that matches no tier, hold 22 down to 02. Today's large
// ships stow a twelfth hold tier, 22: a report without it left whole stacks
// out of the ship's totals.
inline constexpr std::string_view kSuezTierOrder = "98969492908886848280--2220181614121008060402";

// The accumulators' columns and tier indexes.
inline constexpr int kSuezColumns = 8;  // 20', 40', other loaded; the same empty; bulk; total
inline constexpr int kSuezBreakBulkColumn = 6;
inline constexpr int kSuezTotalColumn = 7;
inline constexpr int kSuezTierIndexes = 24;
inline constexpr int kSuezDeckTotal = 10;
inline constexpr int kSuezHoldTotal = 22;
inline constexpr int kSuezShipTotal = 23;

// Row data of the Suez grid's rows.
inline constexpr std::int32_t kSuezTitleRow = 999;
inline constexpr std::int32_t kSuezTotalsRow = 888;
inline constexpr std::int32_t kSuezRemarksRow = -1;
inline constexpr int kSuezHeadRows = 2;

// Units the report leaves out of its tiers, with their weight in kilograms.
struct SuezLeftOut {
    int units = 0;
    long long weight = 0;
};

// The cargo counted tier by tier, the totals included, and what the report
// could not place.
struct SuezCounts {
    std::array<std::array<int, kSuezTierIndexes>, kSuezColumns> units{};
    // Kilograms.
    std::array<std::array<long long, kSuezTierIndexes>, kSuezColumns> weight{};
    // Units without a tier, and units in a tier the report has no line for
    // (an odd or three-figure tier), with those tiers.
    SuezLeftOut withoutSlot;
    SuezLeftOut outsideTiers;
    std::set<std::string> tiersWithoutLine;
    int breakBulk = 0;
    // Units whose slot another unit holds too.
    int sharingSlot = 0;

    int Unassigned() const { return withoutSlot.units + outsideTiers.units; }
};

// The tier index of a tier code, -1 for a tier the report has no line for.
int SuezTierIndex(std::string_view tier);

// Counts every container of the store by tier and column, with the deck,
// hold and ship totals and the column of tier totals.
SuezCounts CountSuezCargo(const CargoStore& store);

// The report's table as its window shows it: two head rows, the deck tiers
// in use under "Above upper deck", the hold tiers under "Below upper deck",
// the bold totals rows, then the remarks, each a title row, after a
// "Remarks" row.
void FillSuezReport(const SuezCounts& counts, Grid& grid);

// The remarks on units the report leaves out of its tiers (without a tier, or
// in a tier it has no line for): how many, why, and their weight in tonnes.
// The table's remarks hold them too; the window also shows them under the
// table, where no scrolling hides them.
std::vector<std::string> SuezLeftOutRemarks(const SuezCounts& counts);

// The slot-sharing remark for n units sharing slots; shown when n > 1.
std::string SlotSharingRemark(int sharing, int unassigned);

}  // namespace quaymark
