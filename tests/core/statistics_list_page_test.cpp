/*
 * Checks how StatisticsListPagedReport lays out two list reports, the handling-remarks list and
 * the OOG summary, on a recording surface measured in twips. Each test first fills the fixture's
 * grid and title from a CargoStore through the report modules, then Paginate builds a fresh report
 * and counts pages, and only after that does DrawPage record the texts and lines whose positions
 * are compared. The surface's fixed 100-by-200 character size makes every expected x and y
 * computable by hand from column edges and text lengths.
 */
#include "reports/statistics_list_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cargo_list_fixture.h"
#include "reports/container_remarks.h"
#include "reports/list_page.h"
#include "reports/oog_summary.h"
#include "reports/recording_surface.h"

namespace quaymark::test {
namespace {

using Line = RecordingSurface::DrawnLine;

// The two digits of n go into slot positions 1 and 2, so 7 gives "0070282" and 12 gives "0120282";
// n must stay below 100, and each cargo gets its own ID and remark text.
void AddRemarked(CargoStore& store, int n) {
    std::string slot = "0010282";
    slot[2] = static_cast<char>('0' + n % 10);
    slot[1] = static_cast<char>('0' + n / 10);
    AddCargo(store, {{FieldSlot, slot},
                     {FieldContainerId, "ID" + std::to_string(n)},
                     {FieldType, "22G1"},
                     {FieldHandlingInstructions, "REMARK" + std::to_string(n)}});
}

// Characters are 100 twips wide and 200 high on the recording surface.
class StatisticsListPageTest : public ::testing::Test {
  protected:
    StatisticsListPageTest() { header.pageCount = 1; }

    void FillRemarks(int count) {
        for (int n = 1; n <= count; ++n) AddRemarked(store, n);
        HeaderSort sort;
        // The same counts feed both the grid fill and the title, so they must come from the store
        // after all cargo is added.
        const RemarkCounts counts = CountRemarks(store);
        FillContainerRemarks(store, RemarkKind::Handling, counts, sort, grid);
        title = ContainerRemarksTitle(RemarkKindEntry(RemarkKind::Handling, counts));
    }

    void FillOog() {
        AddCargo(store, {{FieldBay, "001"},
                         {FieldSlot, "0010282"},
                         {FieldContainerId, "OOGU1"},
                         {FieldHeight, "OOG"},
                         {FieldOverHeight, "35CMT"},
                         {FieldWeight, "4000"}});
        AddCargo(store, {{FieldBay, "003"}, {FieldHeight, "OOG"}, {FieldWeight, "1000"}});
        title = FillOogSummary(store, HeaderSort{}, grid).title;
    }

    // A new report replaces any earlier one, so the grid and title must already be filled.
    int Paginate(ReportKind kind) {
        report = std::make_unique<StatisticsListPagedReport>(kind, grid, title, header);
        return report->Paginate(surface);
    }

    std::vector<Line> LinesWhere(PenStyle style) const {
        std::vector<Line> lines;
        // Only lines starting between 1800, where the table box begins, and 10000 are kept,
        // leaving out page header and footer rules.
        for (const Line& line : surface.Lines())
            if (line.pen.style == style && line.y1 >= 1800 && line.y1 < 10000)
                lines.push_back(line);
        return lines;
    }

    CargoStore store;
    Grid grid;
    std::string title;
    PageHeaderTexts header;
    RecordingSurface surface;
    std::unique_ptr<StatisticsListPagedReport> report;
};

TEST_F(StatisticsListPageTest, TheRemarksStretchToTheListEdgeAndTheOogSummaryKeepsItsWidth) {
    FillRemarks(1);
    // The remarks' last column runs from 6300 out to 15152, the list's right edge, while every OOG
    // edge is a sum of fixed widths: 528, 1128, 1440, 756, 912, 912, then six of 978, ending at
    // 12444.
    EXPECT_EQ(ListColumnEdges(grid, ReportKind::ContainerRemarks),
              (std::vector<int>{900, 1908, 3690, 4536, 5418, 6300, 15152}));
    FillOog();
    EXPECT_EQ(ListColumnEdges(grid, ReportKind::OogSummary),
              (std::vector<int>{900, 1428, 2556, 3996, 4752, 5664, 6576, 7554, 8532, 9510, 10488,
                                11466, 12444}));
}

TEST_F(StatisticsListPageTest, OogHeadsAreCentredThenRightAlignedFromColumnFive) {
    FillOog();
    ASSERT_EQ(Paginate(ReportKind::OogSummary), 1);
    report->DrawPage(surface, 1);
    ASSERT_NE(surface.FindText(title), nullptr);
    const auto* bay = surface.FindText("Bay");
    ASSERT_NE(bay, nullptr);
    // Columns before the fifth centre their three-letter heads: 528 wide less 300 of text, halved,
    // puts Bay at 1014. From POD on, heads end 100 short of the right edge, as does the weight
    // 4000 shown as "4.0".
    EXPECT_EQ(bay->x, 900 + (528 - 300) / 2.0);
    EXPECT_EQ(bay->y, 1850);
    const auto* pol = surface.FindText("POL");
    ASSERT_NE(pol, nullptr);
    EXPECT_EQ(pol->x, 4752 + (912 - 300) / 2.0);
    const auto* pod = surface.FindText("POD");
    ASSERT_NE(pod, nullptr);
    EXPECT_EQ(pod->x, 6576 - 300 - 100);
    const auto* top = surface.FindText("Top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->x, 7554 - 300 - 100);
    // Top sits 50 above Bay, on its own head line; body rows follow 300 apart, at 2100 and 2400.
    EXPECT_EQ(top->y, 1800);
    const auto* weight = surface.FindText("4.0");
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(weight->x, 12444 - 300 - 100);
    EXPECT_EQ(weight->y, 2100);
    EXPECT_EQ(surface.FindText("1.0")->y, 2400);
}

TEST_F(StatisticsListPageTest, RemarksAreLeftAlignedAndEveryRowHasADottedRule) {
    FillRemarks(2);
    ASSERT_EQ(Paginate(ReportKind::ContainerRemarks), 1);
    report->DrawPage(surface, 1);
    const auto* head = surface.FindText("Handling Instructions [2]");
    ASSERT_NE(head, nullptr);
    // The remark head is left-aligned 120 past its column's left edge, while ID1 is centred in its
    // 1782-wide column.
    EXPECT_EQ(head->x, 6300 + 120);
    EXPECT_EQ(head->y, 1800);
    EXPECT_EQ(surface.FindText("REMARK2")->y, 2400);
    EXPECT_EQ(surface.FindText("ID1")->x, 1908 + (1782 - 300) / 2.0);

    std::vector<std::vector<double>> dotted;
    for (const Line& line : LinesWhere(PenStyle::Dotted))
        dotted.push_back({line.x1, line.y1, line.x2, line.y2});
    // Two rows make two dotted rules across, under each row at 2400 and 2700, plus a dotted
    // divider at each inner column edge from the head's top to the last row.
    const std::vector<std::vector<double>> expectedDotted = {
        {900, 2400, 15152, 2400}, {900, 2700, 15152, 2700}, {1908, 1800, 1908, 2700},
        {3690, 1800, 3690, 2700}, {4536, 1800, 4536, 2700}, {5418, 1800, 5418, 2700},
        {6300, 1800, 6300, 2700}};
    EXPECT_EQ(dotted, expectedDotted);
    const std::vector<Line> solid = LinesWhere(PenStyle::Solid);
    // Solid pen draws only the outer box and the rule under the head at 2100.
    ASSERT_EQ(solid.size(), 2u);
    EXPECT_EQ(solid[0].shape, LineShape::Box);
    EXPECT_EQ((std::vector<double>{solid[0].x1, solid[0].y1, solid[0].x2, solid[0].y2}),
              (std::vector<double>{900, 1800, 15152, 2700}));
    EXPECT_EQ((std::vector<double>{solid[1].x1, solid[1].y1, solid[1].x2, solid[1].y2}),
              (std::vector<double>{900, 2100, 15152, 2100}));
}

TEST_F(StatisticsListPageTest, RowsArePaginatedThreeHundredTwipsApartFromRowOne) {
    // (11186 - 1800 - 1000) \ 300 = 27 rows a page.
    FillRemarks(30);
    ASSERT_EQ(Paginate(ReportKind::ContainerRemarks), 2);
    report->DrawPage(surface, 2);
    // With 27 rows on page 1, page 2 starts again at the first body row: 28 at 2100, 30 two rows
    // down at 2700.
    EXPECT_NE(surface.FindText("Page : 2 of  2"), nullptr);
    EXPECT_EQ(surface.FindText("REMARK27"), nullptr);
    ASSERT_NE(surface.FindText("REMARK28"), nullptr);
    EXPECT_EQ(surface.FindText("REMARK28")->y, 2100);
    EXPECT_EQ(surface.FindText("REMARK30")->y, 2700);
}

}  // namespace
}  // namespace quaymark::test
