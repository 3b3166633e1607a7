/*
 * Tests the port summary grid, filled from decoded containers through ShowPortSummary. Each port
 * gets a row with counts and tonnes, followed by a blank row and an outbound totals row, and the
 * facts returned give the port rows and class and reefer totals. The status bar's right pane
 * reports the number of ports.
 */
#include "statistics/port_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decode_fixture.h"
#include "session/port_summary_pane.h"

namespace quaymark::test {
namespace {

class PortSummary : public DecodeFixture {
  protected:
    // The grid is set up once per test; every Fill refills the same grid.
    PortSummary() { SetUpPortSummaryGrid(grid); }

    PortSummaryFacts Fill() {
        SessionUi session = ui.Ui();
        return ShowPortSummary(workspace, grid, session);
    }

    std::vector<std::string> RowTexts(int row) const {
        std::vector<std::string> texts;
        for (int c = 0; c < grid.Cols(); ++c) texts.push_back(grid.TextMatrix(row, c));
        return texts;
    }

    Grid grid;
};

TEST_F(PortSummary, HeaderWidthsAndAlignments) {
    ASSERT_EQ(grid.Cols(), kPortSummaryCols);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Port");
    EXPECT_EQ(grid.TextMatrix(0, 8), "  Mt");
    EXPECT_EQ(grid.TextMatrix(0, 14), "BB - Weight");
    const int widths[] = {1200, 510, 510, 1050, 510, 510, 510, 510, 510, 510, 1050, 510, 1050};
    // Only the first thirteen column widths are checked.
    for (int c = 0; c < 13; ++c) EXPECT_EQ(grid.ColWidth(c), widths[c]) << c;
    EXPECT_EQ(grid.ColAlignment(0), Alignment::Left);
    for (int c = 1; c < kPortSummaryCols; ++c)
        EXPECT_EQ(grid.ColAlignment(c), Alignment::Right) << c;
    EXPECT_EQ(grid.FixedAlignment(4), Alignment::Centre);
    EXPECT_EQ(grid.FixedAlignment(3), Alignment::Right);
}

TEST_F(PortSummary, ContainersWithoutDischargePortMakeOneUnknownPortRow) {
    Decode(Message({"LOC+147+0010182", "EQD+CN+ABCU1234567+22G1+++5", "MEA+WT++KGM:10000",
                    "LOC+147+0010282", "EQD+CN+ABCU1234568+22G1+++5", "MEA+WT++KGM:5000"}));
    ASSERT_EQ(Count(), 2);
    const PortSummaryFacts facts = Fill();
    EXPECT_EQ(facts.portRows, 1);
    ASSERT_EQ(grid.Rows(), 4);
    // 10000 + 5000 kg shows as 15.0 tonnes; neither container has a discharge port, so both share
    // one "?" row.
    EXPECT_EQ(RowTexts(1), (std::vector<std::string>{"? [?]", "2", "2", "15.0", "0", "2", "0", "2",
                                                     "0", "0", "0.0", "2", "15.0", "0", "0.0"}));
    // A blank row separates the port rows from the totals row.
    EXPECT_EQ(RowTexts(2), std::vector<std::string>(kPortSummaryCols, ""));
    EXPECT_EQ(grid.TextMatrix(3, 0), "Totals o/b");
    EXPECT_EQ(ui.GetStatusText(StatusText::Right), "Ports : 1");
}

TEST_F(PortSummary, CountsBySizeKindAndPortWithTotals) {
    Decode(Message({
        // Singapore: a 20' dangerous box, a full 40' reefer, an empty 45' (counted as a 40').
        "LOC+147+0010182",
        "EQD+CN+ABCU0000001+22G1+++5",
        "MEA+WT++KGM:12000.5",
        "LOC+11+SGSIN",
        "DGS+IMD+3+1203",
        "LOC+147+0020182",
        "EQD+CN+ABCU0000002+42R1+++5",
        "MEA+WT++KGM:25001.5",
        "LOC+11+SGSIN",
        "LOC+147+0030182",
        "EQD+CN+ABCU0000003+L2G1+++4",
        "MEA+WT++KGM:3800",
        "LOC+11+SGSIN",
        // Rotterdam: break bulk with and without weight; an unknown port sorts by its code.
        "LOC+147+0040182",
        "EQD+BB+PIECE1",
        "MEA+WT++KGM:1500",
        "LOC+11+NLRTM",
        "LOC+147+0050182",
        "EQD+BB+PIECE2",
        "LOC+11+NLRTM",
        "LOC+147+0060182",
        "EQD+CN+ABCU0000004+22G1+++5",
        "MEA+WT++KGM:999",
        "LOC+11+AAAAA",
    }));
    ASSERT_EQ(Count(), 6);
    const PortSummaryFacts facts = Fill();
    EXPECT_EQ(facts.portRows, 3);
    EXPECT_EQ(facts.classTotal, 1);
    EXPECT_EQ(facts.reeferTotal, 1);
    // One header row, three port rows, then the blank row and the totals row.
    ASSERT_EQ(grid.Rows(), 1 + 3 + 2);
    // Weights are rounded halves to even before they are added: 12000.5 -> 12000, 25001.5 -> 25002.
    EXPECT_EQ(RowTexts(1),
              (std::vector<std::string>{"AAAAA [AAAAA]", "1", "1", "1.0", "0", "1", "0", "1", "0",
                                        "0", "0.0", "1", "1.0", "0", "0.0"}));
    EXPECT_EQ(RowTexts(2),
              (std::vector<std::string>{"Rotterdam [NLRTM]", "2", "0", "1.5", "0", "0", "0", "0",
                                        "0", "0", "0.0", "0", "0.0", "1", "1.5"}));
    // Singapore weights 12000 + 25002 + 3800 = 40802 give 40.8; the 40' and 45' boxes give 28.8,
    // and TEUs are 1 + 2 + 2 = 5.
    EXPECT_EQ(RowTexts(3),
              (std::vector<std::string>{"Singapore [SGSIN]", "3", "5", "40.8", "1", "2", "1", "2",
                                        "1", "2", "28.8", "1", "12.0", "0", "0.0"}));
    // All weights 40802 + 1500 + 999 = 43301 give 43.3 tonnes in total.
    EXPECT_EQ(RowTexts(5),
              (std::vector<std::string>{"Totals o/b", "6", "6", "43.3", "1", "3", "1", "3", "1",
                                        "2", "28.8", "2", "13.0", "1", "1.5"}));
    EXPECT_EQ(ui.GetStatusText(StatusText::Right), "Ports : 3");
}

TEST_F(PortSummary, AnEmptyStoreLeavesTheHeaderOnly) {
    Decode(Message({"LOC+147+0010182", "EQD+CN+ABCU1234567+22G1+++5", "LOC+11+NLRTM"}));
    Fill();
    ASSERT_GT(grid.Rows(), 1);
    // The grid was filled before the reset, so this checks that a refill removes the old rows.
    workspace.store.ResetStore();
    const PortSummaryFacts facts = Fill();
    // With no containers, even the blank and totals rows go, leaving only the header.
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(facts.portRows, 0);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Port");
}

}  // namespace
}  // namespace quaymark::test
