/*
 * Checks the out-of-gauge summary report. Cargo goes into a store through the fixture's AddCargo.
 * FillOogSummary then writes a head row and one row per out-of-gauge unit into a Grid, and returns
 * the count line and the title. The HeaderSort passed in sets the row order and the sort name in
 * the title. A click on a grid header re-sorts the rows, and OogSummaryTextsOf then rebuilds the
 * texts from the grid and that sort.
 */
#include "reports/oog_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

// Adds one unit with every overhang field filled, so a test row can be checked column by column.
// The slot is the bay followed by "0282", and the weight is given as text.
int AddOog(CargoStore& store, std::string_view bay, std::string_view id, std::string_view weight) {
    return AddCargo(store, {{FieldBay, bay},
                            {FieldSlot, std::string(bay) + "0282"},
                            {FieldContainerId, id},
                            {FieldType, "42U1"},
                            {FieldLoadPort, "DEHAM"},
                            {FieldDischargePort, "NLRTM"},
                            {FieldHeight, "OOG"},
                            {FieldOverHeight, "35CMT"},
                            {FieldOverSizeLeft, "10CMT"},
                            {FieldOverSizeRight, "12CMT"},
                            {FieldOverSizeFront, "5CMT"},
                            {FieldOverSizeAft, "7CMT"},
                            {FieldWeight, weight}});
}

// A unit with only a numeric height does not count as out of gauge, so the grid keeps just its
// head row.
TEST(OogSummaryTest, APlanWithoutDimensionsGivesOnlyTheHead) {
    CargoStore store;
    AddCargo(store, {{FieldBay, "001"}, {FieldHeight, "8.5"}});
    Grid grid;
    const OogSummaryTexts texts = FillOogSummary(store, HeaderSort{}, grid);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(ListRow(grid, 0), (Texts{"Bay", "Slot", "Container Id", "Type", "POL", "POD", "Top",
                                       "Left", "Right", "Aft", "Front", "Weight"}));
    // The widths are fixed per column and are set even when no body row follows.
    EXPECT_EQ(ListWidths(grid),
              (std::vector<int>{440, 940, 1200, 630, 760, 760, 815, 815, 815, 815, 815, 815}));
    EXPECT_EQ(texts.count, "No oversize containers in current data");
    EXPECT_EQ(texts.title, "Out Of Gauge containers;   0 units;  Sorted by: Bay");
}

TEST(OogSummaryTest, OutOfGaugeUnitsShowTheirOverhangsAsStoredSortedByBay) {
    CargoStore store;
    AddOog(store, "005", "OOGU5", "30150");
    AddCargo(store, {{FieldBay, "002"}, {FieldContainerId, "GPU2"}});
    AddOog(store, "003", "OOGU3", "4000");
    Grid grid;
    const OogSummaryTexts texts = FillOogSummary(store, HeaderSort{}, grid);
    // The bay 003 unit comes first although it was added after the bay 005 one, and the bay 002
    // unit without overhangs is left out.
    EXPECT_EQ(ListColumn(grid, 2), (Texts{"OOGU3", "OOGU5"}));
    // The Aft column comes before Front, so 7CMT precedes 5CMT, and the weight shows kilograms as
    // tonnes to one place: 30150 gives 30.2.
    EXPECT_EQ(ListRow(grid, 2), (Texts{"005", "0050282", "OOGU5", "42U1", "DEHAM", "NLRTM", "35CMT",
                                       "10CMT", "12CMT", "7CMT", "5CMT", "30.2"}));
    EXPECT_EQ(grid.TextMatrix(1, 11), "4.0");
    EXPECT_EQ(texts.count, "2 oversize containers were found");
    EXPECT_EQ(texts.title, "Out Of Gauge containers;   2 units;  Sorted by: Bay");
}

TEST(OogSummaryTest, TwoClicksOnWeightSortHeaviestFirstAndTheTitleSaysWeight) {
    CargoStore store;
    AddOog(store, "001", "LIGHT", "1000");
    AddOog(store, "003", "HEAVY", "25000");
    AddOog(store, "005", "MIDDLE", "9000");
    Grid grid;
    HeaderSort sort;
    FillOogSummary(store, sort, grid);
    // Two clicks on the weight column, index 11, leave the rows heaviest first.
    sort.Click(grid, 11);
    sort.Click(grid, 11);
    EXPECT_EQ(ListColumn(grid, 2), (Texts{"HEAVY", "MIDDLE", "LIGHT"}));
    EXPECT_EQ(OogSummaryTextsOf(grid, sort).title,
              "Out Of Gauge containers;   3 units;  Sorted by: Weight");
}

}  // namespace
}  // namespace quaymark::test
