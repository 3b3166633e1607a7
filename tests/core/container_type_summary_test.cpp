/*
 * Tests the container type summary table: the grid's fixed head, its labelled rows and column
 * widths, and how FillContainerTypeSummary counts cargo from a CargoStore into full, empty and
 * total counts, weight in tonnes and average weight. Each test adds cargo with the local Add,
 * fills a fresh or reused Grid, and reads rows back through ListRow and TextMatrix. A unit counts
 * under its length row and the Total row. It also counts under any special-kind rows and the
 * group-type row it belongs to. An operator filter keeps only that carrier's units, and the last
 * test checks the title built from an operator name.
 */
#include "statistics/container_type_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

// Row indexes in the grid, matching the label list checked below: row 15 is RF-Reefer and row 20
// is SN-Unassigned, with row 0 as the head.
constexpr int kGroupReefer = 15;
constexpr int kGroupUnassigned = 20;

// Adds one unit with a size, a weight in kilograms and a loaded mark, where MT means empty and an
// empty mark counts as full. It also takes a group type; height, class and carrier are optional,
// and the carrier defaults to MSK.
void Add(CargoStore& store, std::string_view size, std::string_view weight, std::string_view loaded,
         std::string_view group, std::string_view height = "", std::string_view imdgClass = "",
         std::string_view carrier = "MSK") {
    AddCargo(store, {{FieldSize, size},
                     {FieldWeight, weight},
                     {FieldLoaded, loaded},
                     {FieldGroupType, group},
                     {FieldHeight, height},
                     {FieldClass, imdgClass},
                     {FieldCarrier, carrier}});
}

TEST(ContainerTypeSummaryTest, TheTableHasTwentyLabelledRowsUnderItsHead) {
    Grid grid;
    SetUpContainerTypeSummaryGrid(grid);
    // Row 0 is the head: an empty corner, the Full, Empty and Total counts, the total weight and
    // the average weight.
    EXPECT_EQ(ListRow(grid, 0), (Texts{"", "Full", "Empty", "Total", "Weight", "Av.Weight"}));
    // ListColumn starts below the head, so the first label, 20FT, is row 1 and SN-Unassigned is
    // row 20; row 6 is a blank spacer between the length rows and the kind rows.
    EXPECT_EQ(
        ListColumn(grid, 0),
        (Texts{
            "20FT",     "40FT",         "45FT",      "Other",       "Total",      "",
            "Highcube", "OOG",          "Class",     "Break Bulk",  "GP-General", "VH-Ventilated",
            "BK-Bulk",  "BU-Bulk",      "RF-Reefer", "UT-Open top", "FL-Flat",    "PL-Platform",
            "TK-Tank",  "SN-Unassigned"}));
    EXPECT_EQ(ListWidths(grid), (std::vector<int>{1200, 735, 735, 735, 1200, 1000}));
    // Cell (5,4), the Total row's weight, and cell (12,3), VH-Ventilated's total count, share one
    // back colour, while the neighbouring cell (12,2) has none at all.
    EXPECT_EQ(grid.CellBackColor(5, 4), 0xFFFFC0u);
    EXPECT_EQ(grid.CellBackColor(12, 3), 0xFFFFC0u);
    EXPECT_FALSE(grid.CellBackColor(12, 2).has_value());
}

TEST(ContainerTypeSummaryTest, AnEmptyFortyFootReeferCountsInItsLengthGroupAndTotal) {
    CargoStore store;
    // An MT unit lands in the Empty column; 4000 kg shows as 4.0 t, and with one unit the average
    // equals the weight.
    Add(store, "40", "4000", "MT", "RF");
    Grid grid;
    FillContainerTypeSummary(store, std::nullopt, grid);
    EXPECT_EQ(ListRow(grid, 2), (Texts{"40FT", "", "1", "1", "4.0", "4.0"}));
    EXPECT_EQ(ListRow(grid, kTypeSummaryTotalRow), (Texts{"Total", "", "1", "1", "4.0", "4.0"}));
    EXPECT_EQ(ListRow(grid, kGroupReefer), (Texts{"RF-Reefer", "", "1", "1", "4.0", "4.0"}));
    // Without high cubes, OOG, dangerous or bulk cargo rows 7 to 10 stay empty.
    for (int row = 7; row <= 10; ++row)
        EXPECT_EQ(ListRow(grid, row), (Texts{grid.TextMatrix(row, 0), "", "", "", "", ""}));
    // A length row with nothing in it keeps its label and shows blanks, not zeros.
    EXPECT_EQ(ListRow(grid, 1), (Texts{"20FT", "", "", "", "", ""}));
}

TEST(ContainerTypeSummaryTest, AveragesRoundToWholeKilogramsHalvesToEven) {
    struct Case {
        std::vector<std::string_view> weights;
        std::string weight, average;
    };
    // In the first case, 30 001 kg shows as 30.0 t and its mean of about 10 000.3 kg as 10.0.
    const Case cases[] = {
        {{"10000", "10000", "10001"}, "30.0", "10.0"},
        // A mean of 10 049.5 kg rounds to 10 050: 10.1 t, where cutting the
        // fraction would show 10.0.
        {{"20000", "99"}, "20.1", "10.1"},
        // A weight is rounded to whole kilograms first: 1049.5 kg is 1.1 t.
        {{"1049.5"}, "1.1", "1.1"},
    };
    for (const Case& c : cases) {
        CargoStore store;
        // Every unit is a full 20' GP, so all the figures land in row 1.
        for (std::string_view weight : c.weights) Add(store, "20", weight, "", "GP");
        Grid grid;
        FillContainerTypeSummary(store, std::nullopt, grid);
        // Column 4 holds the total weight and column 5 the average, both in tonnes with one
        // decimal.
        EXPECT_EQ(grid.TextMatrix(1, 4), c.weight);
        EXPECT_EQ(grid.TextMatrix(1, 5), c.average);
    }
}

TEST(ContainerTypeSummaryTest, SpecialKindsAndGroupsCountBesideTheLength) {
    CargoStore store;
    // A 45' of height 9'6 counts as 45FT and also as a high cube.
    Add(store, "45", "30000", "", "GP", "9'6");
    // The height argument here is the text OOG and the class is 3, so this 40' counts under both
    // OOG and Class.
    Add(store, "40", "20000", "", "HR", "OOG", "3");
    // With no size the Bulk unit counts under Other and under Break Bulk.
    Add(store, "", "5000", "", "Bulk");
    // An empty tank with carrier CMA, the only unit the CMA filter below keeps.
    Add(store, "20", "1000", "MT", "TK", "", "", "CMA");
    Grid grid;
    FillContainerTypeSummary(store, std::nullopt, grid);
    EXPECT_EQ(ListRow(grid, 3), (Texts{"45FT", "1", "", "1", "30.0", "30.0"}));
    EXPECT_EQ(ListRow(grid, 4), (Texts{"Other", "1", "", "1", "5.0", "5.0"}));
    // Three full and one empty make 4 units, and 30 000 + 20 000 + 5 000 + 1 000 kg is 56.0 t, so
    // the average is 14.0.
    EXPECT_EQ(ListRow(grid, 5), (Texts{"Total", "3", "1", "4", "56.0", "14.0"}));
    EXPECT_EQ(ListRow(grid, 7), (Texts{"Highcube", "1", "", "1", "30.0", "30.0"}));
    EXPECT_EQ(ListRow(grid, 8), (Texts{"OOG", "1", "", "1", "20.0", "20.0"}));
    EXPECT_EQ(ListRow(grid, 9), (Texts{"Class", "1", "", "1", "20.0", "20.0"}));
    EXPECT_EQ(ListRow(grid, 10), (Texts{"Break Bulk", "1", "", "1", "5.0", "5.0"}));
    // HR is outside the list, and so is Bulk: both are unassigned.
    EXPECT_EQ(ListRow(grid, kGroupUnassigned),
              (Texts{"SN-Unassigned", "2", "", "2", "25.0", "12.5"}));
    EXPECT_EQ(ListRow(grid, 19), (Texts{"TK-Tank", "", "1", "1", "1.0", "1.0"}));

    // Refilling the same grid with an operator counts only that carrier's units, which here is the
    // CMA tank alone.
    FillContainerTypeSummary(store, std::string("CMA"), grid);
    EXPECT_EQ(ListRow(grid, 5), (Texts{"Total", "", "1", "1", "1.0", "1.0"}));
    // An operator with no units leaves every data cell blank, so a refill also clears what the
    // earlier fill wrote.
    FillContainerTypeSummary(store, std::string("HLC"), grid);
    for (int row = 1; row < kTypeSummaryRows; ++row)
        for (int col = 1; col < kTypeSummaryCols; ++col)
            EXPECT_EQ(grid.TextMatrix(row, col), "") << row << "," << col;
}

TEST(ContainerTypeSummaryTest, TitleNamesTheOperator) {
    // The operator text goes in as given, after a colon and two spaces.
    EXPECT_EQ(ContainerTypeSummaryTitle("_All operators"),
              "Containers Summary - Operator :  _All operators");
}

}  // namespace
}  // namespace quaymark::test
