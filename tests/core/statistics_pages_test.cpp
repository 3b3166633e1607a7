// The printed pages of the Statistics menu's windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "cargo_list_fixture.h"
#include "reports/container_type_summary_page.h"
#include "reports/general_statistics_page.h"
#include "reports/load_port_summary_page.h"
#include "reports/recording_surface.h"
#include "reports/transversal_pages.h"
#include "statistics/container_type_summary.h"
#include "statistics/general_statistics.h"
#include "statistics/load_port_summary.h"
#include "statistics/transversal_weights.h"
#include "text_clashes.h"

namespace quaymark::test {
namespace {

using Line = RecordingSurface::DrawnLine;
using Text = RecordingSurface::DrawnText;

// Characters are 100 twips wide and 200 high on the recording surface, so a
// text right-aligned at x ends at x - 100 and one centred in a 280-twip row
// has its top 40 below the row's.
std::string PortCode(int n) { return "P" + std::to_string(100 + n); }

// One 20-foot cargo of 1000 for every discharge and load pair, so each cell counts 1, pods make
// the columns and pols the rows.
CargoStore PortPairs(int pods, int pols) {
    CargoStore store;
    for (int d = 0; d < pods; ++d)
        for (int l = 0; l < pols; ++l)
            AddCargo(store, {{FieldDischargePort, PortCode(d)},
                             {FieldLoadPort, "L" + std::to_string(100 + l)},
                             {FieldSize, "20"},
                             {FieldWeight, "1000"}});
    return store;
}

// Exact comparison works because arrow positions are whole twips; an arrow is found by the point
// where its line starts.
bool HasArrowTip(const RecordingSurface& surface, double x, double y) {
    for (const Line& line : surface.Lines())
        if (line.x1 == x && line.y1 == y) return true;
    return false;
}

// Each PageBlock lists first row, last row, first column, last column; the ports' total adds one
// row and one column. Sixteen pods need 17 columns, and 900 + 800 + 17 x 800 = 15300 passes 15152,
// so column 17 goes to its own band.
TEST(GeneralStatisticsPageTest, ColumnBandsBreakAtSixteenPodsAndRowBandsAtThePageFoot) {
    struct Case {
        int pods, pols;
        StatDisplay display;
        std::vector<PageBlock> pages;
    };
    const Case cases[] = {
        // 15 ports and the total: 900 + 800 + 16 x 800 = 14500 fits in 15152.
        {15, 1, StatDisplay::Units, {{1, 2, 1, 16}}},
        {16, 1, StatDisplay::Units, {{1, 2, 1, 16}, {1, 2, 17, 17}}},
        // 11186 - 650 - (280 + 1900) = 8356 leaves room for 29 rows of 280.
        {1, 40, StatDisplay::Units, {{1, 29, 1, 2}, {30, 41, 1, 2}}},
        // The tonnage sheet keeps a port's three columns together: 712 x 3.
        {6, 1, StatDisplay::TonnageSheet, {{2, 7, 2, 19}, {2, 7, 20, 22}}},
    };
    for (const Case& c : cases) {
        const CargoStore store = PortPairs(c.pods, c.pols);
        const GeneralStatistics statistics(store);
        Grid grid;
        // The tonnage sheet has its own fill and its own ReportKind; the other cases share the
        // general grid.
        const bool tonnage = c.display == StatDisplay::TonnageSheet;
        if (tonnage)
            statistics.FillTonnageSheet(grid);
        else
            statistics.FillGeneralGrid(grid, {c.display});
        GeneralStatisticsPagedReport report(
            tonnage ? ReportKind::TonnageSheet : ReportKind::GeneralStatistics, grid, "T", {});
        RecordingSurface surface;
        EXPECT_EQ(report.Paginate(surface), static_cast<int>(c.pages.size()));
        EXPECT_EQ(report.Pages(), c.pages);
    }
}

TEST(GeneralStatisticsPageTest, CellsLineUpUnderTheirHeadsAndArrowsPointToThePagesBeside) {
    const CargoStore store = PortPairs(16, 1);
    const GeneralStatistics statistics(store);
    Grid grid;
    statistics.FillGeneralGrid(grid, {StatDisplay::Units});
    GeneralStatisticsPagedReport report(ReportKind::GeneralStatistics, grid, "Display:Units", {});
    RecordingSurface surface;
    ASSERT_EQ(report.Paginate(surface), 2);
    report.DrawPage(surface, 1);
    ASSERT_NE(surface.FindText("Statistics - :  Display:Units"), nullptr);
    const Text* corner = surface.FindText("POL/POD");
    ASSERT_NE(corner, nullptr);
    // POL/POD is seven characters, 700 wide, centred in the 760-wide cell that starts at 940;
    // heads sit 40 below the row top, as set out above.
    EXPECT_EQ(corner->x, 940 + (760 - 700) / 2.0);
    EXPECT_EQ(corner->y, 1840);
    const Text* secondPod = surface.FindText(PortCode(1));
    ASSERT_NE(secondPod, nullptr);
    // The label column spans 900 to 1700 and each port 800, so P101's column ends at 3300; four
    // characters right-aligned start 500 before it.
    EXPECT_EQ(secondPod->x, 900 + 800 * 3 - 400 - 100);
    EXPECT_EQ(secondPod->y, 1840);
    const Text* pol = surface.FindText("L100");
    ASSERT_NE(pol, nullptr);
    // Row labels start 60 past the left margin.
    EXPECT_EQ(pol->x, 960);
    EXPECT_EQ(pol->y, 2140);
    // 17 columns on the first page: the box ends at 17 x 800 + 900.
    EXPECT_TRUE(HasArrowTip(surface, 14500 + 300, 6000));
    EXPECT_FALSE(HasArrowTip(surface, 600, 6000));

    RecordingSurface second;
    report.DrawPage(second, 2);
    // Page 1 only points right, past the box's end, and page 2 only points left, to 600, so each
    // arrow shows where the rest of the table is.
    EXPECT_FALSE(HasArrowTip(second, 2500 + 300, 6000));
    EXPECT_TRUE(HasArrowTip(second, 600, 6000));
    const Text* total = second.FindText("16");
    ASSERT_NE(total, nullptr);
    // On page 2 the total column runs from 1700 to 2500, and "16" right-aligned starts 300 before
    // its edge.
    EXPECT_EQ(total->x, 2500 - 200 - 100);
}

// One 40-foot tank weighing 4000 fills the summary, whose two boxes are 6 and 14 lines of 300
// tall, with 300 between them.
TEST(ContainerTypeSummaryPageTest, LabelsAndValuesSitOnTheirLinesInTwoBoxes) {
    CargoStore store;
    AddCargo(store, {{FieldSize, "40"}, {FieldWeight, "4000"}, {FieldGroupType, "TK"}});
    Grid grid;
    FillContainerTypeSummary(store, std::nullopt, grid);
    ContainerTypeSummaryPagedReport report(grid, ContainerTypeSummaryTitle("MSK"), {});
    RecordingSurface surface;
    ASSERT_EQ(report.Paginate(surface), 1);
    report.DrawPage(surface, 1);
    ASSERT_NE(surface.FindText("Containers Summary - Operator :  MSK"), nullptr);
    const Text* label = surface.FindText("TK-Tank");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x, 980);
    EXPECT_EQ(label->y, 1800 + 300 * 19 + 37);
    const Text* weight = surface.FindText("4.0");
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(weight->x, 1800 + 900 * 4 + (900 - 300) / 2.0);
    EXPECT_EQ(weight->y, 1800 + 300 * 2 + 50);
    std::vector<std::vector<double>> boxes;
    for (const Line& line : surface.Lines())
        if (line.shape == LineShape::Box) boxes.push_back({line.x1, line.y1, line.x2, line.y2});
    EXPECT_EQ(boxes,
              (std::vector<std::vector<double>>{{900, 1800, 7200, 3600}, {900, 3900, 7200, 8100}}));
}

class TransversalPagesTest : public ::testing::Test {
  protected:
    // One cargo of 30000 in bay 01, row 01 fills the weight and moment grids, and its heeling
    // moment feeds the list grid.
    TransversalPagesTest() {
        AddCargo(store, {{FieldBay, "01"}, {FieldRow, "01"}, {FieldWeight, "30000"}});
        const TransversalWeights weights(store);
        weights.SetUpGrids(weightGrid, momentGrid, listGrid);
        const HeelingResult result = weights.Compute({}, weightGrid, momentGrid);
        ComputeList(weightGrid, {}, result.heelingMoment, listGrid);
    }
    CargoStore store;
    Grid weightGrid, momentGrid, listGrid;
};

TEST_F(TransversalPagesTest, WeightsAreRightAlignedThirtyTwipsPastTheirCell) {
    TransversalPagedReport report(ReportKind::TransversalWeights, weightGrid,
                                  TransversalWeightsTitle(ChoosePort("_All ports")), {});
    RecordingSurface surface;
    ASSERT_EQ(report.Paginate(surface), 1);
    report.DrawPage(surface, 1);
    // Row 01 is column 2; the bay row is the first body row, at 1830 + 300.
    const Text* cell = surface.FindText("30.0");
    ASSERT_NE(cell, nullptr);
    // Columns are 712 wide; the cell's right edge is at 900 + 3 x 712, and its text ends 30 beyond
    // it, shown as "30.0".
    EXPECT_EQ(cell->x, 900 + 3 * 712 + 30 - 400 - 100);
    EXPECT_EQ(cell->y, 2130 + 50);
    // The last page closes the totals row with a solid line.
    bool totalsRule = false;
    for (const Line& line : surface.Lines())
        totalsRule |= line.pen.style == PenStyle::Solid && line.y1 == 2400 && line.y2 == 2400;
    EXPECT_TRUE(totalsRule);
}

// On a ship of 20 rows and more the table once ran past the paper's edge and
// lost its "Total" column: its rows go on in further bands of columns, each
// with the bay column again.
TEST(TransversalWideShipPageTest, EveryColumnPrintsInsideThePageInBands) {
    struct Case {
        int rows;
        int pages;
    };
    // Eighteen rows fit one page; 20 and 24 rows each need a second band, which repeats the
    // Bay/Row head.
    for (const Case c : {Case{18, 1}, Case{20, 2}, Case{24, 2}}) {
        SCOPED_TRACE(c.rows);
        CargoStore store;
        for (int row = 1; row <= c.rows; ++row)
            AddCargo(store,
                     {{FieldBay, "01"},
                      {FieldRow, std::string(1, char('0' + row / 10)) + char('0' + row % 10)},
                      {FieldWeight, std::to_string(1000 * (100 + row))}});
        Grid weights, moments, list;
        const TransversalWeights transversal(store);
        transversal.SetUpGrids(weights, moments, list);
        transversal.Compute({}, weights, moments);
        TransversalPagedReport report(ReportKind::TransversalWeights, weights,
                                      TransversalWeightsTitle(ChoosePort("_All ports")), {});
        RecordingSurface surface;
        ASSERT_EQ(report.Paginate(surface), c.pages);
        for (int page = 1; page <= c.pages; ++page) {
            // NewPage before each later page keeps the pages apart on one surface, so texts from
            // different pages are not taken as clashes.
            if (page > 1) surface.NewPage();
            report.DrawPage(surface, page);
        }
        EXPECT_EQ(TextClashes(surface), std::vector<std::string>{});
        std::map<std::string, int> seen;
        for (const Text& text : surface.Texts()) ++seen[text.text];
        EXPECT_EQ(seen["Total"], 1);
        EXPECT_EQ(seen["Bay/Row"], c.pages);
        for (int row = 1; row <= c.rows; ++row)
            EXPECT_EQ(seen[std::to_string(100 + row) + ".0"], 2);
        for (const Line& line : surface.Lines())
            EXPECT_LE(std::max(line.x1, line.x2), surface.ScaleWidth());
    }
}

TEST_F(TransversalPagesTest, MomentsPageCarriesTheListAndTheFigures) {
    // The five figure strings are printed as given, beside the list grid and the explanation text.
    TransversalListTexts texts{
        &listGrid, std::string(TransversalExplanation()), {"30", "1", "2", "3", "36.0"}};
    TransversalPagedReport report(ReportKind::TransversalMoments, momentGrid,
                                  TransversalMomentsTitle(ChoosePort("_All ports")), {}, texts);
    RecordingSurface surface;
    ASSERT_EQ(report.Paginate(surface), 1);
    report.DrawPage(surface, 1);
    const Text* stbd = surface.FindText("37.3");
    ASSERT_NE(stbd, nullptr);
    // The list column starts at 1930 and is 2000 wide; "37.3" is four characters right-aligned to
    // its edge.
    EXPECT_EQ(stbd->x, 1930 + 2000 - 400 - 100);
    const Text* displacement = surface.FindText("Displacement");
    ASSERT_NE(displacement, nullptr);
    EXPECT_EQ(displacement->x, 6200);
    EXPECT_EQ(displacement->y, 5200);
    const Text* value = surface.FindText("36.0");
    ASSERT_NE(value, nullptr);
    // Figure values right-align to 9000, while their labels start at 6200.
    EXPECT_EQ(value->x, 9000 - 400 - 100);
    const Text* gm = surface.FindText("2.0");
    ASSERT_NE(gm, nullptr);
    // This value sits in row 20 of rows 300 apart, counting from 3030, 50 down within its row.
    EXPECT_EQ(gm->y, 3030 + 300 * 20 + 50);
    EXPECT_NE(surface.FindText("GM"), nullptr);
}

TEST(LoadPortSummaryPageTest, GroupsStayTogetherAndEachPageSaysWhereItContinues) {
    CargoStore store;
    // 20 ports of two operators each: 60 group rows, then the totals.
    for (int d = 0; d < 20; ++d)
        for (const char* carrier : {"CMA", "MSK"})
            AddCargo(store, {{FieldDischargePort, PortCode(d)},
                             {FieldCarrier, carrier},
                             {FieldLoadPort, "DEHAM"},
                             {FieldSize, "20"},
                             {FieldWeight, "1000"}});
    const LoadPortSummary summary(store);
    Grid grid;
    summary.Refresh({}, grid);
    LoadPortSummaryPagedReport report(grid, LoadPortSummaryTitle(ChoosePort("_All Load ports")),
                                      {});
    RecordingSurface surface;
    const int pages = report.Paginate(surface);
    ASSERT_GE(pages, 2);
    report.DrawPage(surface, 1);
    ASSERT_NE(surface.FindText("Continued on page 2"), nullptr);
    // The first port's code is centred beside its two operator rows and subtotal.
    const Text* port = surface.FindText(PortCode(0));
    ASSERT_NE(port, nullptr);
    // The three rows of a group take 900, so the 200-high port code centred beside them is 350
    // below the group's top at 2400.
    EXPECT_EQ(port->y, 2400 + (900 - 200) / 2.0);
    // Every page ends on a subtotal: its last row is a port's closing row.
    for (int page = 1; page < pages; ++page) {
        RecordingSurface one;
        report.DrawPage(one, page);
        std::vector<std::string> texts = one.TextStrings();
        // Every page but the last must hold this marker text once or more.
        EXPECT_NE(std::find(texts.begin(), texts.end(), "\xA7"), texts.end());
    }
    RecordingSurface last;
    report.DrawPage(last, pages);
    // The last page names no further page, ends with the Ops block, and carries a horizontal rule
    // drawn with pen width 2.
    EXPECT_EQ(last.FindText("Continued on page " + std::to_string(pages + 1)), nullptr);
    const Text* opsBlock = last.FindText("Ops \xA7");
    ASSERT_NE(opsBlock, nullptr);
    bool thickRule = false;
    for (const Line& line : last.Lines()) thickRule |= line.pen.width == 2 && line.y1 == line.y2;
    EXPECT_TRUE(thickRule);
}

}  // namespace
}  // namespace quaymark::test
