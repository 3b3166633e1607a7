/*
 * Tests FillStackWeightSummary, which lists stack weights in tonnes to one decimal. The grid has a
 * "Bay/Row" header row and a Deck and a Hold line for each bay. A 40' bay standing on two 20' bays
 * carries the heavier neighbour's weight, which is underlined, and stacks above their limit are
 * bold. ReadStackLimits reads the limits from the configuration, with 1000 meaning no limit.
 */
#include "reports/stack_weight_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"
#include "platform/settings.h"
#include "temp_folder.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

class StackWeightTest : public ::testing::Test {
  protected:
    void Add(std::string_view bay, std::string_view row, std::string_view tier,
             std::string_view kilograms) {
        AddCargo(store,
                 {{FieldBay, bay}, {FieldRow, row}, {FieldTier, tier}, {FieldWeight, kilograms}});
    }
    StackWeightSummary Fill(const StackLimits& limits = {}) {
        return FillStackWeightSummary(store, limits, grid);
    }

    CargoStore store;
    Grid grid;
};

TEST_F(StackWeightTest, FortyFootStackOnTwentyFootStacksCarriesTheHeavierOne) {
    // Bay 002 (40') weighs 10 t over 001 (8 t) and 003 (12 t), so its deck stack shows 10 + 12 =
    // 22.0.
    Add("001", "02", "82", "8000");
    Add("002", "02", "82", "10000");
    Add("003", "02", "82", "12000");
    Fill();
    EXPECT_EQ(ListRow(grid, 0), (Texts{"Bay/Row", "02", "01"}));  // no "00" column
    EXPECT_EQ(ListColumn(grid, 0),
              (Texts{"001 Deck", "001 Hold", "002 Deck", "002 Hold", "003 Deck", "003 Hold"}));
    EXPECT_EQ(ListColumn(grid, 1), (Texts{"8.0", "--", "22.0", "--", "12.0", "--"}));
    EXPECT_EQ(ListColumn(grid, 2), (Texts(6, "--")));
    for (int row = 1; row < grid.Rows(); ++row) {
        for (int col = 0; col < grid.Cols(); ++col) {
            // Only the combined 40' stack is underlined: grid row 3 (002 Deck) in column 1 (row
            // 02).
            EXPECT_EQ(grid.CellFontUnderline(row, col), row == 3 && col == 1) << row << col;
            EXPECT_FALSE(grid.CellFontBold(row, col)) << row << col;
        }
    }
    EXPECT_EQ(grid.ColWidth(0), 750);
    EXPECT_EQ(grid.ColWidth(1), 640);
    EXPECT_EQ(grid.ColAlignment(0), Alignment::Centre);
}

TEST_F(StackWeightTest, FortyOverTwentyNeedsBothNeighboursAndTheSameDeckOrHold) {
    // The lines are 002 to 005, Deck and Hold. Bay 002 lacks the 001 neighbour, so its 10.0 stays
    // alone.
    Add("002", "02", "82", "10000");  // no bay 001 before it
    Add("003", "02", "82", "12000");
    Add("004", "02", "02", "5000");  // in hold, neighbours on deck only
    Add("004", "04", "82", "1000");  // neighbours empty in this row: nothing to carry
    Add("005", "02", "84", "3000");
    Fill();
    EXPECT_EQ(ListRow(grid, 0), (Texts{"Bay/Row", "04", "02", "01", "03"}));
    EXPECT_EQ(ListColumn(grid, 2), (Texts{"10.0", "--", "12.0", "--", "--", "5.0", "3.0", "--"}));
    // Grid row 5 is 004 Deck and column 1 is row 04.
    EXPECT_EQ(grid.TextMatrix(5, 1), "1.0");
    for (int row = 1; row < grid.Rows(); ++row) {
        for (int col = 1; col < grid.Cols(); ++col)
            EXPECT_FALSE(grid.CellFontUnderline(row, col)) << row << col;
    }
}

TEST_F(StackWeightTest, ColumnsRunFromOutermostEvenRowAcrossToOutermostOddRow) {
    struct Case {
        std::vector<std::string_view> rows;
        Texts header;
    };
    // The even side reaches one past the highest odd row, and the odd side one below the highest
    // even row. So 05 gives 06..01..05, and 04 gives 04..01..03. Column 00 appears only when row
    // 00 is used.
    const std::vector<Case> cases = {
        {{"05", "02"}, {"Bay/Row", "06", "04", "02", "01", "03", "05"}},
        {{"05", "00", "02"}, {"Bay/Row", "06", "04", "02", "00", "01", "03", "05"}},
        {{"04"}, {"Bay/Row", "04", "02", "01", "03"}},
        {{"00"}, {"Bay/Row", "00"}},
        {{"20", "21"}, {"Bay/Row", "22", "20", "18", "16", "14", "12", "10", "08", "06", "04", "02",
                        "01",      "03", "05", "07", "09", "11", "13", "15", "17", "19", "21"}},
    };
    for (const Case& c : cases) {
        store.ResetStore();
        for (std::string_view row : c.rows) Add("001", row, "82", "1000");
        Fill();
        EXPECT_EQ(ListRow(grid, 0), c.header) << c.header.size();
    }
}

// Rows 21 and up were once left out as cargo "still on the pier"; on today's
// ships they are the outer stacks and weigh like any other.
TEST_F(StackWeightTest, RowsBeyondTwentyAreWeighedInTheirOwnColumns) {
    Add("001", "02", "82", "1000");
    Add("001", "21", "82", "9000");
    Add("003", "24", "04", "7000");
    Fill();
    const Texts head = ListRow(grid, 0);
    // Row 24 gives even rows 24..02 and odd rows 01..23: 1 + 12 + 12 = 25 columns.
    EXPECT_EQ(head.size(), 25u);
    EXPECT_EQ(head[1], "24");
    EXPECT_EQ(head[2], "22");
    EXPECT_EQ(head.back(), "23");
    EXPECT_EQ(head[23], "21");
    EXPECT_EQ(ListColumn(grid, 1), (Texts{"--", "--", "--", "7.0"}));   // row 24, 003 Hold
    EXPECT_EQ(ListColumn(grid, 23), (Texts{"9.0", "--", "--", "--"}));  // row 21, 001 Deck
}

TEST_F(StackWeightTest, StacksAboveTheirLimitAreBoldAndTheLabelsNameTheLimits) {
    Add("001", "02", "82", "12000");  // 20' deck, limit 10
    Add("002", "02", "82", "10000");  // 40' deck, 22 t with the 20' below, limit 20
    Add("003", "02", "82", "8000");
    Add("001", "01", "04", "900000");  // 20' hold, no limit
    Add("002", "01", "04", "26000");   // 40' hold, limit 25.5
    // The limits are deck 20', deck 40', hold 20' and hold 40'. A hold 20' limit of 1000 means
    // none, so it prints as N/A.
    const StackWeightSummary summary = Fill({10, 20, 1000, 25.5});
    EXPECT_TRUE(grid.CellFontBold(1, 1));
    // 002 Deck is 10 + 12 = 22 t, above 20, so it is both bold and underlined.
    EXPECT_TRUE(grid.CellFontBold(3, 1));
    EXPECT_TRUE(grid.CellFontUnderline(3, 1));
    EXPECT_FALSE(grid.CellFontBold(5, 1));
    EXPECT_EQ(grid.TextMatrix(2, 2), "900.0");
    EXPECT_FALSE(grid.CellFontBold(2, 2));
    // The 26 t 40' stack plus the 900 t 20' stack below it is above 25.5, so it is bold.
    EXPECT_EQ(grid.TextMatrix(4, 2), "926.0");  // 40' on 20' in hold
    EXPECT_TRUE(grid.CellFontBold(4, 2));
    EXPECT_EQ(summary.legend, "Underlined numbers represents 40FT container loaded on top of 20FT");
    EXPECT_EQ(summary.deckLimits, "Limit 20' Deck = 10\r\nLimit 40' Deck = 20\r\n");
    EXPECT_EQ(summary.holdLimits, "Limit 20' Hold = N/A\r\nLimit 40' Hold = 25.5");
    EXPECT_EQ(summary.titles.caption, "Stack Weight");
    EXPECT_EQ(summary.titles.printTitle,
              "Stack weight - Underlined numbers represents 40FT container loaded on top of 20FT");
}

TEST(StackLimitsTest, ReadFromTheConfigurationWithNoLimitAsDefault) {
    TempFolder folder;
    Settings settings(
        folder.Write("Quaymark.Ini", "[Config]\r\nStackMaxDeck20=12.5\r\nStackMaxHold40=30 t\r\n"));
    const StackLimits limits = ReadStackLimits(settings);
    EXPECT_EQ(limits.deck20, 12.5);
    EXPECT_EQ(limits.deck40, 1000);
    EXPECT_EQ(limits.hold20, 1000);
    EXPECT_EQ(limits.hold40, 30);
}

}  // namespace
}  // namespace quaymark::test
