/*
 * Checks the Suez cargo summary from two sides. CountSuezCargo sorts each unit of a CargoStore
 * into units and weight per count column and tier index, with deck, hold and ship totals and
 * tallies of the units it leaves out. FillSuezReport turns those counts into a Grid of two head
 * rows, section bodies, totals rows and remark lines. Most tests share one fixture store whose
 * nine units each hit one case, so the counts and the grid can be traced unit by unit. The helpers
 * below read only the rows after the kSuezHeadRows head rows.
 */
#include "reports/suez_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cargo_list_fixture.h"
#include "recording_ui.h"
#include "session/open_plan.h"
#include "session/workspace.h"
#include "temp_folder.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

// A unit at a tier with size, loaded state, group type and weight.
int AddUnit(CargoStore& store, std::string_view slot, std::string_view tier, std::string_view size,
            std::string_view loaded, std::string_view weight, std::string_view groupType = "GP") {
    // Every field is set, even when blank, so a unit can be given an empty tier, size, loaded
    // state or weight.
    return AddCargo(store, {{FieldSlot, slot},
                            {FieldTier, tier},
                            {FieldSize, size},
                            {FieldLoaded, loaded},
                            {FieldWeight, weight},
                            {FieldGroupType, groupType}});
}

// The rows of the grid from the first body row: column 0 and the row data.
std::vector<std::pair<std::string, int>> Body(const Grid& grid) {
    // Pairs each body row's column 0 text with its row data, which marks titles, totals and
    // remarks; a grid with nothing past the heads gives an empty list.
    std::vector<std::pair<std::string, int>> rows;
    for (int row = kSuezHeadRows; row < grid.Rows(); ++row)
        rows.emplace_back(grid.TextMatrix(row, 0), grid.RowData(row));
    return rows;
}

// Returns the first body row whose column 0 reads label, or -1 when none does; head rows are
// skipped, so head texts such as TIER never match.
int RowOf(const Grid& grid, std::string_view label) {
    for (int row = kSuezHeadRows; row < grid.Rows(); ++row)
        if (grid.TextView(row, 0) == label) return row;
    return -1;
}

TEST(SuezTierIndexTest, DeckAndHoldTiersHaveTheirPlacesAndNothingElseHasOne) {
    const struct {
        std::string_view tier;
        int index;
    } cases[] = {{"98", 0},  {"86", 6},  {"80", 9},  {"--", -1}, {"22", 11}, {"20", 12},
                 {"04", 20}, {"02", 21}, {"83", -1}, {"8", -1},  {"", -1},   {"0282", -1}};
    // Deck tiers 98 down to 80 take indices 0 to 9 and hold tiers 22 down to 02 take 11 to 21, one
    // index per two tier numbers; odd tiers, the code --, a one- or four-character code and an
    // empty one all get -1.
    for (const auto& c : cases) EXPECT_EQ(SuezTierIndex(c.tier), c.index) << c.tier;
}

class SuezReportTest : public ::testing::Test {
  protected:
    // Each unit covers one case: two loaded deck units on 82, an empty 45-foot unit on 86, hold
    // units on 04 and 22, a unit on odd tier 83, two break bulk units on 84 (one without weight)
    // and a unit with neither slot nor tier.
    SuezReportTest() {
        AddUnit(store, "0010282", "82", "20", "Full", "10000");
        AddUnit(store, "0020282", "82", "40", "Full", "20000");
        AddUnit(store, "0030286", "86", "45", "MT", "4500");
        AddUnit(store, "0030404", "04", "20", "MT", "2200");
        AddUnit(store, "0050422", "22", "20", "Full", "7000");
        AddUnit(store, "0050583", "83", "40", "Full", "3000");
        AddUnit(store, "0070184", "84", "", "", "", "Bulk");
        AddUnit(store, "0070284", "84", "", "", "5000", "Bulk");
        AddUnit(store, "", "", "20", "Full", "1500");
    }

    CargoStore store;
    Grid grid;
};

TEST_F(SuezReportTest, UnitsCountByLoadedStateLengthAndTierWithTheirTotals) {
    // Count columns run 20 feet, 40 feet and other lengths loaded, then the same three empty, so
    // the empty 45-foot unit lands in column 5.
    const SuezCounts counts = CountSuezCargo(store);
    EXPECT_EQ(counts.units[0][8], 1);  // 20' loaded, tier 82
    EXPECT_EQ(counts.weight[0][8], 10000);
    EXPECT_EQ(counts.units[1][8], 1);   // 40' loaded
    EXPECT_EQ(counts.units[5][6], 1);   // 45' empty on tier 86: other empty
    EXPECT_EQ(counts.units[3][20], 1);  // 20' empty in hold tier 04
    EXPECT_EQ(counts.units[0][11], 1);  // 20' loaded in hold tier 22
    EXPECT_EQ(counts.weight[0][11], 7000);
    EXPECT_EQ(counts.units[kSuezBreakBulkColumn][7], 1);
    EXPECT_EQ(counts.weight[kSuezBreakBulkColumn][7], 5000);
    // Deck totals hold the two 82 units, the 86 unit and the weighed bulk unit, 10000 + 20000 +
    // 4500 + 5000 = 39500; the hold adds 2200 + 7000 = 9200, and the ship sums both.
    EXPECT_EQ(counts.units[kSuezTotalColumn][kSuezDeckTotal], 4);
    EXPECT_EQ(counts.weight[kSuezTotalColumn][kSuezDeckTotal], 39500);
    EXPECT_EQ(counts.units[kSuezTotalColumn][kSuezHoldTotal], 2);
    EXPECT_EQ(counts.weight[kSuezTotalColumn][kSuezHoldTotal], 9200);
    EXPECT_EQ(counts.units[kSuezTotalColumn][kSuezShipTotal], 6);
    EXPECT_EQ(counts.weight[kSuezTotalColumn][kSuezShipTotal], 48700);
    // The odd tier 83 has no line, the unit without a tier no place; the
    // weightless bulk unit is only counted as break bulk.
    EXPECT_EQ(counts.outsideTiers.units, 1);
    EXPECT_EQ(counts.outsideTiers.weight, 3000);
    EXPECT_EQ(counts.tiersWithoutLine, std::set<std::string>{"83"});
    EXPECT_EQ(counts.withoutSlot.units, 1);
    EXPECT_EQ(counts.withoutSlot.weight, 1500);
    // Unassigned() is the unit on tier 83 plus the unit without a slot, 1 + 1 = 2.
    EXPECT_EQ(counts.Unassigned(), 2);
    // breakBulk counts both 84 units, weighed or not; no two units here share a slot.
    EXPECT_EQ(counts.breakBulk, 2);
    EXPECT_EQ(counts.sharingSlot, 0);
}

TEST_F(SuezReportTest, TheGridListsTiersInUseUnderTheirSectionsThenTotalsAndRemarks) {
    FillSuezReport(CountSuezCargo(store), grid);
    // Nine columns: the tier column, six container columns, break bulk and tier totals; only the
    // two head rows are fixed.
    ASSERT_EQ(grid.Cols(), 9);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(ListRow(grid, 1), (Texts{"TIER", "20 FEET", "40 FEET", "OTHER", "20 FEET", "40 FEET",
                                       "OTHER", "BREAK BULK", "TIER TOTALS"}));
    EXPECT_EQ(grid.TextMatrix(0, 3), "Units / Weight of loaded containers");
    EXPECT_EQ(grid.TextMatrix(0, 4), "Units / Weight of empty containers");
    // The tier column, seven equal columns, then a wider totals column.
    EXPECT_EQ(ListWidths(grid),
              (std::vector<int>{825, 1410, 1410, 1410, 1410, 1410, 1410, 1410, 1455}));

    // Only tiers in use get a row, highest first; each section ends in a totals row and a blank
    // row, the ship totals follow, and the remarks come last in the order break bulk, no slot, no
    // line. Remark texts carry the title row data, the Remarks caption its own.
    const std::vector<std::pair<std::string, int>> expected = {
        {"Above upper deck", kSuezTitleRow},
        {"86", 0},
        {"84", 0},
        {"82", 0},
        {"Above", kSuezTotalsRow},
        {"", 0},
        {"Below upper deck", kSuezTitleRow},
        {"22", 0},
        {"04", 0},
        {"Below", kSuezTotalsRow},
        {"", 0},
        {"Ship", kSuezTotalsRow},
        {"", 0},
        {"Remarks", kSuezRemarksRow},
        {"General cargo units and space (2 slots) occupied by them are excluded from tiers totals",
         kSuezTitleRow},
        {"1  unit(s) with total weight of 1.5 t are saved in file but doesn't seem to have "
         "assigned slot. Unit(s) is(are) not included in above report.",
         kSuezTitleRow},
        {"1 unit(s) with total weight of 3.0 t stand in tier(s) 83, which have no line in this "
         "report. Unit(s) is(are) not included in above report.",
         kSuezTitleRow}};
    EXPECT_EQ(Body(grid), expected);

    // A cell shows units/weight divided by 1000 with one decimal, so 4500 reads 1/4.5, and ---
    // when nothing is counted; the grid column is the count column plus one, so count column 5
    // shows in grid column 6.
    EXPECT_EQ(ListRow(grid, RowOf(grid, "86")),
              (Texts{"86", "---", "---", "---", "---", "---", "1/4.5", "---", "1/4.5"}));
    EXPECT_EQ(ListRow(grid, RowOf(grid, "82")),
              (Texts{"82", "1/10.0", "1/20.0", "---", "---", "---", "---", "---", "2/30.0"}));
    // Totals rows are bold and carry a background colour, one for section totals and another for
    // the ship.
    const int above = RowOf(grid, "Above");
    EXPECT_EQ(grid.TextMatrix(above, 8), "4/39.5");
    EXPECT_TRUE(grid.CellFontBold(above, 0) && grid.CellFontBold(above, 8));
    EXPECT_EQ(grid.CellBackColor(above, 4), 0xC0E0FFu);
    const int ship = RowOf(grid, "Ship");
    EXPECT_EQ(grid.TextMatrix(ship, 8), "6/48.7");
    EXPECT_EQ(ListRow(grid, RowOf(grid, "22")),
              (Texts{"22", "1/7.0", "---", "---", "---", "---", "---", "---", "1/7.0"}));
    EXPECT_EQ(grid.CellBackColor(ship, 0), 0xFFFFC0u);
    // A title reads the same across columns 0-7, shown as one cell.
    EXPECT_EQ(grid.TextMatrix(kSuezHeadRows, 7), "Above upper deck");
    EXPECT_TRUE(grid.MergeRow(kSuezHeadRows));
    // Ordinary tier rows stay in a regular font.
    EXPECT_FALSE(grid.CellFontBold(RowOf(grid, "82"), 1));
}

TEST(SuezReportShapeTest, AShipWithoutHoldCargoShowsAnEmptyBelowSectionAndNoRemarks) {
    CargoStore store;
    AddUnit(store, "0010282", "82", "20", "Full", "10000");
    Grid grid;
    FillSuezReport(CountSuezCargo(store), grid);
    const int below = RowOf(grid, "Below upper deck");
    ASSERT_GT(below, 0);
    // With no hold units the Below section still has its title and a totals row of --- in every
    // column.
    EXPECT_EQ(ListRow(grid, below + 1),
              (Texts{"Below", "---", "---", "---", "---", "---", "---", "---", "---"}));
    EXPECT_EQ(RowOf(grid, "Remarks"), -1);
    // Without remarks the grid ends with the Ship totals and the blank row after them.
    EXPECT_EQ(grid.TextMatrix(grid.Rows() - 2, 0), "Ship");
}

TEST(SuezReportShapeTest, UnitsSharingASlotAreRemarkedWithTheUnassignedOnes) {
    CargoStore store;
    AddUnit(store, "0010282", "82", "20", "Full", "10000");
    AddUnit(store, "0030482", "82", "20", "Full", "1000");
    // Same slot as the first unit, so two units share a slot; the unit on tier 83 is the one
    // unassigned unit the remark then mentions.
    AddUnit(store, "0010282", "82", "20", "MT", "2000");
    AddUnit(store, "0010283", "83", "20", "MT", "2000");
    Grid grid;
    FillSuezReport(CountSuezCargo(store), grid);
    EXPECT_EQ(grid.TextMatrix(grid.Rows() - 1, 0),
              "2 units share same slot. Possibly empty platforms in sandwich stow and might "
              "include some of 1 unassigned units from above remark");
    // With no unassigned units the remark stops after the sandwich stow sentence.
    EXPECT_EQ(SlotSharingRemark(3, 0),
              "3 units share same slot. Possibly empty platforms in sandwich stow");
}

TEST(SuezReportShapeTest, TheRemarkNamesAtMostEightTiersWithoutALine) {
    CargoStore store;
    // Nine odd tiers 81 to 97 with a 1000 weight unit each: the remark counts all nine at 9.0 t,
    // names the first eight and ends the list with ...
    for (int tier = 81; tier <= 97; tier += 2) {
        const std::string code = std::to_string(tier);
        AddUnit(store, "00102" + code, code, "20", "Full", "1000");
    }
    Grid grid;
    FillSuezReport(CountSuezCargo(store), grid);
    EXPECT_EQ(grid.TextMatrix(grid.Rows() - 1, 0),
              "9 unit(s) with total weight of 9.0 t stand in tier(s) 81, 83, 85, 87, 89, 91, 93, "
              "95, ..., which have no line in this report. Unit(s) is(are) not included in above "
              "report.");
}

TEST(SuezReportShapeTest, APlanWhereEveryUnitHasItsOwnSlotHasNoSlotSharingRemark) {
    CargoStore store;
    AddUnit(store, "0010282", "82", "20", "Full", "10000");
    AddUnit(store, "0010284", "84", "20", "Full", "10000");
    // Slots 0010282 and 0030282 end alike but differ in their leading digits, and they count as
    // separate slots.
    AddUnit(store, "0030282", "82", "20", "Full", "10000");
    EXPECT_EQ(CountSuezCargo(store).sharingSlot, 0);
}

// A real plan of a ship that stows hold tier 22: every unit is in the ship's
// totals, the 132 units of tier 22 on their own line, and none left out.
TEST(SuezReportRealFile, APlanWithHoldTier22CountsEveryUnit) {
    const auto path = std::filesystem::path(QUAYMARK_SHARED_DATA) / "baplie" /
                      "OpenShipping__edi-convert__job_43005_input_Release_data.edi";
    // The test is skipped rather than failed when the shared data folder lacks the plan.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "public data not present: " << path;
    TempFolder folder;
    Workspace workspace{folder.Path()};
    RecordingUi ui;
    SessionUi session = ui.Ui();
    // Loads the plan into workspace.store through the session code, with the last argument left
    // null.
    OpenPlan(workspace, session, path.string(), nullptr);
    ASSERT_GT(workspace.store.ContainerCount(), 0);

    const SuezCounts counts = CountSuezCargo(workspace.store);
    EXPECT_EQ(counts.units[kSuezTotalColumn][SuezTierIndex("22")], 132);
    // Every container in the store lands in the ship total, and none is left unassigned.
    EXPECT_EQ(counts.units[kSuezTotalColumn][kSuezShipTotal], workspace.store.ContainerCount());
    EXPECT_EQ(counts.Unassigned(), 0);
}

}  // namespace
}  // namespace quaymark::test
