#include "reports/imdg_summary_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/grid.h"
#include "reports/imdg_summary.h"
#include "reports/recording_surface.h"

namespace quaymark {
namespace {

using Line = RecordingSurface::DrawnLine;

// The table is 13 columns of 712 twips and 27 rows of 300 from (900, 1800):
// right edge 10156, bottom 9900. Characters are 100 twips wide, 200 high. The
// page is the whole A4 paper, which has room for the notes under the table.
class ImdgSummaryPageTest : public ::testing::Test {
  protected:
    ImdgSummaryPageTest() {
        SetUpImdgSummaryGrid(summary);
        summary.SetTextMatrix(12, 3, "12.3");
        summary.SetRowData(kUnidentifiedClassRow, 2);
        summary.SetRowData(kWithoutUnNumberRow, 1);
        header.pageCount = 1;
    }

    void Draw() {
        ImdgSummaryPagedReport report(summary, "IMDG Summary - Criteria :  _All ports", header);
        ASSERT_EQ(report.Paginate(surface), 1);
        report.DrawPage(surface, 1);
    }

    std::vector<Line> LinesWhere(PenStyle style, BgrColor color) const {
        std::vector<Line> lines;
        for (const Line& line : surface.Lines())
            if (line.pen.style == style && line.color == color) lines.push_back(line);
        return lines;
    }

    Grid summary;
    PageHeaderTexts header;
    RecordingSurface surface{16838, 11906};
};

TEST_F(ImdgSummaryPageTest, InnerLinesAreDottedGreyOnEveryRowAndColumn) {
    Draw();
    const std::vector<Line> dotted = LinesWhere(PenStyle::Dotted, kGridGrey);
    EXPECT_EQ(dotted.size(), surface.Lines().size() - LinesWhere(PenStyle::Solid, kBlack).size());
    std::vector<double> rows;
    std::vector<double> columns;
    for (const Line& line : dotted) {
        if (line.y1 == line.y2) {
            EXPECT_EQ(line.x2, 10156);
            rows.push_back(line.y1);
            EXPECT_EQ(line.x1, line.y1 == 2100 ? 1612 : 900) << line.y1;
        } else {
            EXPECT_EQ(line.y1, 2100);
            EXPECT_EQ(line.y2, 9900);
            columns.push_back(line.x1);
        }
    }
    std::vector<double> expectedRows{2100};
    for (int y = 2400; y <= 9600; y += 300) expectedRows.push_back(y);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, expectedRows);
    std::vector<double> expectedColumns;
    for (int x = 1612; x <= 9444; x += 712) expectedColumns.push_back(x);
    EXPECT_EQ(columns, expectedColumns);
}

TEST_F(ImdgSummaryPageTest, SolidLinesFrameTheHeadsTheTotalsAndTheThreeBlocks) {
    Draw();
    std::vector<std::vector<double>> solid;
    for (const Line& line : LinesWhere(PenStyle::Solid, kBlack)) {
        if (line.y1 < 1800 || line.y1 > 9900) continue;  // the page header's and footer's rules
        if (line.shape == LineShape::Box)
            solid.push_back({-1, line.x1, line.y1, line.x2, line.y2});
        else
            solid.push_back({line.x1, line.y1, line.x2, line.y2});
    }
    const std::vector<std::vector<double>> expected = {
        {-1, 900, 1800, 10156, 9900}, {900, 2400, 10156, 2400}, {900, 9600, 10156, 9600},
        {1612, 1800, 1612, 9900},     {7308, 1800, 7308, 9900}, {4460, 1800, 4460, 9900}};
    EXPECT_EQ(solid, expected);
}

TEST_F(ImdgSummaryPageTest, CellsAreCentredAndTheNotesNameTheCountsAboveZero) {
    Draw();
    ASSERT_NE(surface.FindText("12.3"), nullptr);
    EXPECT_EQ(surface.FindText("12.3")->x, 3036 + (712 - 400) / 2.0);
    EXPECT_EQ(surface.FindText("12.3")->y, 5400 + 50);
    ASSERT_NE(surface.FindText("Gross"), nullptr);
    EXPECT_EQ(surface.FindText("Gross")->y, 2100 + 50);
    // The group captions centred over columns 1-4, 5-8 and 9-12.
    ASSERT_NE(surface.FindText("Deck"), nullptr);
    EXPECT_EQ(surface.FindText("Deck")->x, 900 + 3 * 712 - 200);
    EXPECT_EQ(surface.FindText("Deck")->y, 1850);
    ASSERT_NE(surface.FindText("Total"), nullptr);
    EXPECT_EQ(surface.FindText("Total")->x, 900 + 11 * 712 - 250);
    // One caption per block, not one per merged head cell.
    const std::vector<std::string> texts = surface.TextStrings();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Deck"), 1);

    EXPECT_EQ(surface.FindText("File contains 0 containers without DG NET weight"), nullptr);
    const auto* unNumber = surface.FindText("File contains 1 containers without UN Number");
    ASSERT_NE(unNumber, nullptr);
    EXPECT_EQ(unNumber->x, 900);
    EXPECT_EQ(unNumber->y, 9900 + 322);
    const auto* unknown = surface.FindText("File contains 2 containers with unidentified class");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->y, 9900 + 524);
    EXPECT_NE(surface.FindText("IMDG Summary - Criteria :  _All ports"), nullptr);
}

// On the printable area of A4 (11186 high) three notes under the table would
// cross the footer rule at 10536: they go beside the table instead, from its
// top, a note too wide for the room word-wrapped.
TEST_F(ImdgSummaryPageTest, NotesGoBesideTheTableOnAShortPage) {
    summary.SetRowData(kWithoutDgNetWeightRow, 3);
    surface = RecordingSurface();
    Draw();
    const auto* net = surface.FindText("File contains 3 containers without DG NET weight");
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->x, 10156 + 240);
    EXPECT_EQ(net->y, 1800);
    const auto* unNumber = surface.FindText("File contains 1 containers without UN Number");
    ASSERT_NE(unNumber, nullptr);
    EXPECT_EQ(unNumber->y, 1800 + 202);
    // 50 characters do not fit in 15218 - 10396: the last note wraps.
    double lowest = 0;
    for (const auto& text : surface.Texts()) {
        if (text.y < 1800 || text.y > 9000 || text.x < 10156) continue;
        EXPECT_LE(text.x + 100.0 * text.text.size(), 15218) << text.text;
        lowest = std::max(lowest, text.y);
    }
    EXPECT_EQ(lowest, 1800 + 3 * 202);
}

}  // namespace
}  // namespace quaymark
