/*
 * Checks the IMDG summary table: a fixed layout of class rows under two heading rows with a Totals
 * row, and a fill that counts dangerous-goods units and their tonnage per class, split by deck or
 * hold and by 20' or 40' length. The fixture store holds five dangerous-goods units and one plain
 * unit, chosen so that the fill reports one unit for each of its three problem counts. Tests fill
 * a shared grid through FillImdgSummary with a port choice and read rows back by class label, so
 * each new fill on the same grid must replace what the last one left.
 */
#include "reports/imdg_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

// The last row of the 27-row table, below the class rows that run from 1.1 to 9, as the layout
// test checks.
constexpr int kTotalsRow = 26;

// Finds a class row by its label in column 0, scanning from the first class row so the heading
// rows never match; returns -1 when no row has that label.
int ClassRow(const Grid& grid, std::string_view imdgClass) {
    for (int row = kImdgSummaryFirstClassRow; row < grid.Rows(); ++row)
        if (grid.TextView(row, 0) == imdgClass) return row;
    return -1;
}

// A dangerous-goods unit: discharge port, slot, size, class, weight, DG net
// weight and UN number.
void AddDg(CargoStore& store, std::string_view port, std::string_view slot, std::string_view size,
           std::string_view imdgClass, std::string_view weight, std::string_view net,
           std::string_view un) {
    AddCargo(store,
             {{FieldDischargePort, port},
              {FieldSlot, slot},
              {FieldSize, size},
              {FieldClass, imdgClass},
              {FieldWeight, weight}},
             {{DgNetWeight, net}, {DgUnNumber, un}});
}

class ImdgSummaryTest : public ::testing::Test {
  protected:
    ImdgSummaryTest() {
        // In the expectations below, slots ending 84 and 82 land in the deck columns and the one
        // ending 06 lands in the hold columns. Gross weights are given in kilograms and show as
        // tonnes with one decimal, so 12345 reads 12.3.
        AddDg(store, "NLRTM", "0120484", "20", "3", "12345", "1000", "1203");
        AddDg(store, "NLRTM", "0140406", "45", "3", "20000", "500.5", "1203");
        AddDg(store, "SGSIN", "0010282", "40", "2", "8000", "", "1950");
        AddDg(store, "SGSIN", "0010284", "20", "2.10", "3000", "100", "");
        // Class 10 has no row in the table, so this unit appears in no class row and in no total.
        AddDg(store, "NLRTM", "0050282", "20", "10", "1000", "1", "1");
        // A unit with no class, size or weight, which adds nothing to any row or total.
        AddCargo(store, {{FieldDischargePort, "NLRTM"}, {FieldSlot, "0030282"}});
    }

    // Returns the 13 texts of the row labelled with the class, so the grid must already hold the
    // table.
    Texts Row(std::string_view imdgClass) const { return ListRow(grid, ClassRow(grid, imdgClass)); }

    CargoStore store;
    Grid grid;
};

TEST_F(ImdgSummaryTest, TheTableHasAClassRowForEachClassUnderTwoHeadRows) {
    SetUpImdgSummaryGrid(grid);
    EXPECT_EQ(grid.Cols(), 13);
    EXPECT_EQ(grid.Rows(), 27);
    EXPECT_EQ(grid.FixedRows(), 2);
    EXPECT_EQ(ListRow(grid, 0), (Texts{"", "Deck", "Deck", "Deck", "Deck", "Hold", "Hold", "Hold",
                                       "Hold", "Total", "Total", "Total", "Total"}));
    EXPECT_EQ(ListRow(grid, 1), (Texts{"IMDG", "20", "40", "Gross", "Net", "20", "40", "Gross",
                                       "Net", "20", "40", "Gross", "Net"}));
    EXPECT_EQ(grid.TextMatrix(2, 0), "1.1");
    EXPECT_EQ(grid.TextMatrix(25, 0), "9");
    EXPECT_EQ(grid.TextMatrix(kTotalsRow, 0), "Totals");
    EXPECT_EQ(grid.ColWidth(7), 735);
    EXPECT_EQ(grid.ColAlignment(4), Alignment::Right);
    EXPECT_EQ(grid.FixedAlignment(4), Alignment::Centre);
    // 0xFFFFC0 marks the Totals row and a Total column, while the hold net column 8 keeps no
    // colour of its own.
    EXPECT_EQ(grid.CellBackColor(kTotalsRow, 2), 0xFFFFC0u);
    EXPECT_EQ(grid.CellBackColor(5, 10), 0xFFFFC0u);
    EXPECT_FALSE(grid.CellBackColor(5, 8).has_value());
}

TEST_F(ImdgSummaryTest, UnitsAndWeightsCountByClassDeckOrHoldAndLength) {
    // The grid is never set up here, so the fill must lay out the table itself before Row can find
    // a class row.
    const ImdgSummaryCounts counts = FillImdgSummary(store, ChoosePort("_All ports", false), grid);
    // Class 3: a 20' unit on deck tier 84 of 12345 kg, a 45' unit in the hold.
    EXPECT_EQ(Row("3"), (Texts{"3", "1", "", "12.3", "1000", "", "1", "20", "500.5", "1", "1",
                               "32.3", "1500.5"}));
    // Class 2 is not 2.1; 2.10 is 2.1. A missing DG net weight adds 0.
    EXPECT_EQ(Row("2"), (Texts{"2", "", "1", "8", "0", "", "", "", "", "", "1", "8", ""}));
    EXPECT_EQ(Row("2.1"), (Texts{"2.1", "1", "", "3", "100", "", "", "", "", "1", "", "3", "100"}));
    // A class without units shows no zeros, not even in its total columns.
    Texts unused(13, "");
    unused[0] = "1.1";
    EXPECT_EQ(Row("1.1"), unused);
    // Deck gross is 23.3 = 12.3 + 8 + 3 from classes 3, 2 and 2.1. The Total columns add deck and
    // hold, giving gross 43.3 = 23.3 + 20 and net 1600.5 = 1100 + 500.5.
    EXPECT_EQ(ListRow(grid, kTotalsRow), (Texts{"Totals", "2", "1", "23.3", "1100", "", "1", "20",
                                                "500.5", "2", "2", "43.3", "1600.5"}));
    // One each: one unit cannot be placed by class, the SGSIN class 2 unit has no DG net weight
    // and the class 2.10 unit has no UN number.
    EXPECT_EQ(counts.unidentifiedClass, 1);
    EXPECT_EQ(counts.withoutDgNetWeight, 1);
    EXPECT_EQ(counts.withoutUnNumber, 1);
    // The fill also stores each count as the row data of its own row in the grid.
    EXPECT_EQ(grid.RowData(kUnidentifiedClassRow), 1);
    EXPECT_EQ(grid.RowData(kWithoutDgNetWeightRow), 1);
    EXPECT_EQ(grid.RowData(kWithoutUnNumberRow), 1);
}

TEST_F(ImdgSummaryTest, ARefillForAnotherPortStartsAfresh) {
    // Without inversion, SGSIN keeps only the two class 2 units, so class 3 has no deck 20' unit.
    FillImdgSummary(store, ChoosePort("SGSIN [Singapore]", false), grid);
    const Texts classTwo = Row("2");
    EXPECT_EQ(Row("3")[1], "");
    // Inverted, the choice takes every port but SGSIN: the class 2 deck 40' cell empties and the
    // NLRTM class 3 unit returns.
    FillImdgSummary(store, ChoosePort("SGSIN [Singapore]", true), grid);
    EXPECT_EQ(Row("2")[2], "");
    EXPECT_EQ(Row("3")[1], "1");
    // Filling again with the first choice must give back the same class 2 row and reset the
    // unidentified count to zero, both in the result and in the grid.
    const ImdgSummaryCounts again =
        FillImdgSummary(store, ChoosePort("SGSIN [Singapore]", false), grid);
    EXPECT_EQ(Row("2"), classTwo);
    EXPECT_EQ(again.unidentifiedClass, 0);
    EXPECT_EQ(grid.RowData(kUnidentifiedClassRow), 0);
}

TEST_F(ImdgSummaryTest, APortWithoutDangerousGoodsLeavesBodyAndTotalsEmpty) {
    // No unit discharges at DEHAM, so every cell right of the labels, the Totals row included,
    // must be blank rather than zero.
    FillImdgSummary(store, ChoosePort("DEHAM [Hamburg]", false), grid);
    for (int row = kImdgSummaryFirstClassRow; row <= kTotalsRow; ++row)
        for (int col = 1; col < grid.Cols(); ++col)
            EXPECT_EQ(grid.TextMatrix(row, col), "") << row << "," << col;
}

TEST(ImdgSummaryTitleTest, TheTitleNamesThePortChoice) {
    // A named port reads as a discharge list and an inverted one as a transit list of all the
    // other ports; the all-ports choice is quoted as it stands.
    EXPECT_EQ(ImdgSummaryTitle(ChoosePort("_All ports", false)),
              "IMDG Summary - Criteria :  _All ports");
    EXPECT_EQ(ImdgSummaryTitle(ChoosePort("NLRTM [Rotterdam]", false)),
              "IMDG Summary - Criteria :  Discharge list - DG for discharge in NLRTM [Rotterdam]");
    EXPECT_EQ(ImdgSummaryTitle(ChoosePort("NLRTM [Rotterdam]", true)),
              "IMDG Summary - Criteria :  Transit list - all ports of dicharge except NLRTM "
              "[Rotterdam]");
    EXPECT_EQ(UnknownClassWarning(3), "Found 3 container(s) of unknown class number!");
}

}  // namespace
}  // namespace quaymark::test
