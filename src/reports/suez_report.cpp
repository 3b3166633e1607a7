/*
 * Counts the containers of a CargoStore into SuezCounts and lays those counts out as the Suez
 * report grid. CountSuezCargo puts each container in a cargo column and a tier line, or leaves it
 * out for a remark. AddTotals then fills the deck, hold, ship and total-column sums, and the
 * shared slots are counted. FillSuezReport writes the head rows, the deck and hold sections with
 * their totals, and the remarks. Title, totals and remarks rows carry RowData marks, which the
 * printed page uses to find section titles and where the remarks start.
 */
#include "reports/suez_report.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/numbers.h"
#include "platform/text_helpers.h"
#include "reports/cargo_list_grid.h"

namespace quaymark {

namespace {

constexpr int kDeckTiers = kSuezDeckTotal;
constexpr int kFirstHoldTier = kSuezDeckTotal + 1;
constexpr int kGridColumns = 9;
constexpr std::array<int, kGridColumns> kWidths = {825,  1410, 1410, 1410, 1410,
                                                   1410, 1410, 1410, 1455};
constexpr std::uint32_t kDeckTotalsBack = 0xC0E0FF;
constexpr std::uint32_t kShipTotalsBack = 0xFFFFC0;

int CargoColumn(const CargoStore& store, int c) {
    const std::string_view size = store.Field(c, FieldSize);
    // Loaded cargo uses columns 0-2 and empty ("MT") cargo 3-5, each ordered 20, 40, other. An
    // empty 40-foot box goes to 4, and a loaded 45-foot box goes to 2.
    int column = store.Field(c, FieldLoaded) == "MT" ? 3 : 0;
    if (size == "40") column += 1;
    if (size != "20" && size != "40") column += 2;
    return column;
}

int CountSharedSlots(const CargoStore& store) {
    std::unordered_map<std::string_view, int> holders;
    for (int c = 1; c <= store.ContainerCount(); ++c) {
        const std::string_view slot = store.Field(c, FieldSlot);
        if (!slot.empty()) ++holders[slot];
    }
    int sharing = 0;
    // The result counts containers, not slots: a slot held by three containers adds 3, and a slot
    // held by one adds nothing.
    for (const auto& [slot, count] : holders)
        if (count > 1) sharing += count;
    return sharing;
}

void AddTotals(SuezCounts& counts) {
    for (int col = 0; col < kSuezTotalColumn; ++col) {
        auto& units = counts.units[col];
        auto& weight = counts.weight[col];
        // Deck tiers are indexes 0 up to kSuezDeckTotal, and hold tiers run from kSuezDeckTotal +
        // 1 up to kSuezHoldTotal. Sums are added onto the totals, so the counts must start at
        // zero.
        for (int t = 0; t < kDeckTiers; ++t) {
            units[kSuezDeckTotal] += units[t];
            weight[kSuezDeckTotal] += weight[t];
        }
        for (int t = kFirstHoldTier; t < kSuezHoldTotal; ++t) {
            units[kSuezHoldTotal] += units[t];
            weight[kSuezHoldTotal] += weight[t];
        }
        units[kSuezShipTotal] = units[kSuezDeckTotal] + units[kSuezHoldTotal];
        weight[kSuezShipTotal] = weight[kSuezDeckTotal] + weight[kSuezHoldTotal];
    }
    // This runs after the per-column loop, so the total column sums the deck, hold and ship totals
    // as well as each tier.
    for (int t = 0; t < kSuezTierIndexes; ++t) {
        for (int col = 0; col < kSuezTotalColumn; ++col) {
            counts.units[kSuezTotalColumn][t] += counts.units[col][t];
            counts.weight[kSuezTotalColumn][t] += counts.weight[col][t];
        }
    }
}

std::string Cell(const SuezCounts& counts, int col, int tier) {
    const int units = counts.units[col][tier];
    // 3 units weighing 45200 kg give "3/45.2"; a cell with no units shows "---".
    if (units <= 0) return "---";
    return IntText(units) + "/" +
           FormatNumber(static_cast<double>(counts.weight[col][tier]) / 1000.0, "####0.0");
}

void AddRow(Grid& grid, const std::string& label, const SuezCounts& counts, int tier) {
    std::string text = label;
    for (int col = 0; col < kSuezColumns; ++col) text += '\t' + Cell(counts, col, tier);
    grid.AddItem(text);
}

// A text across columns 0-7, shown as one cell.
void AddTitleRow(Grid& grid, std::string_view title) {
    std::string text(title);
    // Every cell holds the same text, so the merged row shows it once across the row.
    for (int col = 1; col < kSuezColumns; ++col) text += '\t' + std::string(title);
    grid.AddItem(text);
    const int row = grid.Rows() - 1;
    grid.SetRowData(row, kSuezTitleRow);
    grid.SetMergeRow(row, true);
}

void AddTotalsRow(Grid& grid, const std::string& label, const SuezCounts& counts, int tier,
                  std::uint32_t back) {
    AddRow(grid, label, counts, tier);
    const int row = grid.Rows() - 1;
    grid.SetRowData(row, kSuezTotalsRow);
    for (int col = 0; col < grid.Cols(); ++col) {
        grid.SetCellFontBold(row, col, true);
        grid.SetCellBackColor(row, col, back);
    }
}

// Tiers run from first up to last, with last excluded, and a tier with no units in the total
// column gets no row. Each label is the two characters at 2 * t of kSuezTierOrder.
void AddTierRows(Grid& grid, const SuezCounts& counts, int first, int last) {
    for (int t = first; t < last; ++t) {
        if (counts.units[kSuezTotalColumn][t] <= 0) continue;
        AddRow(grid, std::string(kSuezTierOrder.substr(static_cast<std::size_t>(t) * 2, 2)), counts,
               t);
    }
}

void SetUpGrid(Grid& grid) {
    // Rows drop to zero before the columns change, which clears any earlier report in the grid.
    grid.SetRows(0);
    grid.SetCols(kGridColumns);
    grid.SetRows(kSuezHeadRows);
    grid.SetFixedRows(kSuezHeadRows);
    grid.SetFixedCols(0);
    for (int col = 0; col < kGridColumns; ++col) {
        grid.SetColWidth(col, kWidths[static_cast<std::size_t>(col)]);
        grid.SetColAlignment(col, col == 0 ? Alignment::Left : Alignment::Right);
    }
    const std::array<std::string_view, kGridColumns> heads = {"TIER",  "20 FEET",    "40 FEET",
                                                              "OTHER", "20 FEET",    "40 FEET",
                                                              "OTHER", "BREAK BULK", "TIER TOTALS"};
    for (int col = 0; col < kGridColumns; ++col) {
        if (col >= 1 && col <= 6) {
            grid.SetTextMatrix(0, col,
                               col <= 3 ? "Units / Weight of loaded containers"
                                        : "Units / Weight of empty containers");
        }
        // The captions of columns 1-6 are centred; the others follow their column's alignment.
        grid.SetFixedAlignment(col,
                               col >= 1 && col <= 6 ? Alignment::Centre : grid.ColAlignment(col));
        grid.SetTextMatrix(1, col, heads[static_cast<std::size_t>(col)]);
    }
    grid.SetMergeRow(0, true);
}

std::string Tonnes(long long kilograms) {
    return FormatNumber(static_cast<double>(kilograms) / 1000.0, "####0.0") + " t";
}

// The tiers named in the remark; a plan full of odd tiers would otherwise
// print a remark wider than the page.
std::string TierList(const std::set<std::string>& tiers) {
    // At most eight tiers are named: nine tiers give eight names and ", ...", while eight give all
    // eight.
    constexpr std::size_t kNamed = 8;
    std::string list;
    std::size_t named = 0;
    for (const std::string& tier : tiers) {
        if (named == kNamed) return list + ", ...";
        list += (named++ ? ", " : "") + tier;
    }
    return list;
}

std::vector<std::string> SuezRemarks(const SuezCounts& counts) {
    std::vector<std::string> remarks;
    if (counts.breakBulk > 0) {
        remarks.push_back("General cargo units and space (" + IntText(counts.breakBulk) +
                          " slots) occupied by them are excluded from tiers totals");
    }
    for (std::string& remark : SuezLeftOutRemarks(counts)) remarks.push_back(std::move(remark));
    // A container cannot share a slot alone, so the remark needs at least two.
    if (counts.sharingSlot > 1)
        remarks.push_back(SlotSharingRemark(counts.sharingSlot, counts.Unassigned()));
    return remarks;
}

void LeaveOut(SuezCounts& counts, std::string_view tier, long long weight) {
    // A blank tier counts as having no slot. Any other tier missing from the report is counted
    // apart and named once in tiersWithoutLine.
    if (TrimBlanks(tier).empty()) {
        ++counts.withoutSlot.units;
        counts.withoutSlot.weight += weight;
        return;
    }
    ++counts.outsideTiers.units;
    counts.outsideTiers.weight += weight;
    counts.tiersWithoutLine.emplace(tier);
}

}  // namespace

int SuezTierIndex(std::string_view tier) {
    const int index = CodeIndex(kSuezTierOrder, tier) - 1;
    // The position of the deck total in kSuezTierOrder is not a tier, so it is refused with -1;
    // the caller leaves out any negative index.
    return index == kSuezDeckTotal ? -1 : index;
}

SuezCounts CountSuezCargo(const CargoStore& store) {
    SuezCounts counts;
    for (int c = 1; c <= store.ContainerCount(); ++c) {
        // Weights are rounded to whole kilograms, half to even, before summing.
        const long long weight = RoundHalfEven(LeadingNumber(store.Field(c, FieldWeight)));
        const int tier = SuezTierIndex(store.Field(c, FieldTier));
        if (tier < 0) {
            LeaveOut(counts, store.Field(c, FieldTier), weight);
            continue;
        }
        if (store.Field(c, FieldGroupType) != "Bulk") {
            const int col = CargoColumn(store, c);
            ++counts.units[col][tier];
            counts.weight[col][tier] += weight;
            continue;
        }
        // Every bulk unit counts toward breakBulk, but only a unit with weight enters the break
        // bulk column. A 0 kg bulk unit therefore shows in the remark but not in the table.
        ++counts.breakBulk;
        if (weight > 0) {
            ++counts.units[kSuezBreakBulkColumn][tier];
            counts.weight[kSuezBreakBulkColumn][tier] += weight;
        }
    }
    // Totals and shared slots are added once, after every container is placed.
    AddTotals(counts);
    counts.sharingSlot = CountSharedSlots(store);
    return counts;
}

void FillSuezReport(const SuezCounts& counts, Grid& grid) {
    RedrawPaused paused(grid);
    SetUpGrid(grid);
    AddTitleRow(grid, "Above upper deck");
    AddTierRows(grid, counts, 0, kDeckTiers);
    AddTotalsRow(grid, "Above", counts, kSuezDeckTotal, kDeckTotalsBack);
    // Empty rows separate the sections.
    grid.AddItem("");
    AddTitleRow(grid, "Below upper deck");
    AddTierRows(grid, counts, kFirstHoldTier, kSuezHoldTotal);
    AddTotalsRow(grid, "Below", counts, kSuezHoldTotal, kDeckTotalsBack);
    grid.AddItem("");
    AddTotalsRow(grid, "Ship", counts, kSuezShipTotal, kShipTotalsBack);
    grid.AddItem("");

    const std::vector<std::string> remarks = SuezRemarks(counts);
    if (!remarks.empty()) {
        // The Remarks row is marked only when there are remarks, and the page treats every row
        // from it on as a remark.
        grid.AddItem("Remarks");
        grid.SetRowData(grid.Rows() - 1, kSuezRemarksRow);
    }
    for (const std::string& remark : remarks) AddTitleRow(grid, remark);
}

std::vector<std::string> SuezLeftOutRemarks(const SuezCounts& counts) {
    std::vector<std::string> remarks;
    // The two remarks are independent, so either, both or neither may be returned.
    if (counts.withoutSlot.units > 0) {
        remarks.push_back(IntText(counts.withoutSlot.units) + "  unit(s) with total weight of " +
                          Tonnes(counts.withoutSlot.weight) +
                          " are saved in file but doesn't seem to have assigned slot. "
                          "Unit(s) is(are) not included in above report.");
    }
    if (counts.outsideTiers.units > 0) {
        remarks.push_back(IntText(counts.outsideTiers.units) + " unit(s) with total weight of " +
                          Tonnes(counts.outsideTiers.weight) + " stand in tier(s) " +
                          TierList(counts.tiersWithoutLine) +
                          ", which have no line in this report. "
                          "Unit(s) is(are) not included in above report.");
    }
    return remarks;
}

std::string SlotSharingRemark(int sharing, int unassigned) {
    std::string remark =
        IntText(sharing) + " units share same slot. Possibly empty platforms in sandwich stow";
    if (unassigned > 0) {
        remark += " and might include some of " + IntText(unassigned) +
                  " unassigned units from above remark";
    }
    return remark;
}

}  // namespace quaymark
