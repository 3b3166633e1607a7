#include "reports/list_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grid/grid.h"
#include "reports/pagination.h"
#include "reports/recording_surface.h"

namespace quaymark {
namespace {

// The recording surface's characters are 100 twips wide and 200 high.
class ListPageTest : public ::testing::Test {
  protected:
    ListPageTest() {
        list.SetFormatString("<Id|^Size|>Weight");
        for (int c = 0; c < 3; ++c) list.SetColWidth(c, 1000);
        list.AddItem("ABCU1\t20\t12.5");
        list.AddItem("ABCU2\t40\t8.0");
        list.AddItem("ABCU3\t45\t30.1");
        page.list = &list;
        page.header = &header;
        page.notes = &notes;
        page.lineHeight = 240;
        page.title = "Container List";
        header.pageCount = 2;
    }

    const RecordingSurface::DrawnText& Find(std::string_view text) const {
        const RecordingSurface::DrawnText* found = surface.FindText(text);
        static const RecordingSurface::DrawnText missing{};
        EXPECT_NE(found, nullptr) << text;
        return found ? *found : missing;
    }

    Grid list;
    PageHeaderTexts header;
    ListPageNotes notes;
    ListPage page;
    RecordingSurface surface;
};

TEST_F(ListPageTest, ColumnEdgesStretchTheLastColumnExceptOnTwoLists) {
    EXPECT_EQ(ListColumnEdges(list, ReportKind::ContainerList),
              (std::vector<int>{900, 2100, 3300, 15152}));
    EXPECT_EQ(ListColumnEdges(list, ReportKind::StackWeightSummary),
              (std::vector<int>{900, 2100, 3300, 4500}));
    EXPECT_EQ(ListColumnEdges(list, ReportKind::CargoSummary),
              (std::vector<int>{900, 2100, 3300, 4500}));
}

TEST_F(ListPageTest, CellsSitByTheirColumnsAlignmentOnePerLineStep) {
    page.rows = {2, 3};
    page.page = 2;
    DrawListPage(surface, page);
    EXPECT_NE(surface.FindText("Page : 2 of  2"), nullptr);
    // Head at 1800: left at the edge + 120, centred, right-aligned one "i" left of the edge - 120.
    EXPECT_EQ(Find("Id").x, 1020);
    EXPECT_EQ(Find("Id").y, 1800);
    EXPECT_EQ(Find("Size").x, 2100 + (1200 - 400) / 2.0);
    EXPECT_EQ(Find("Weight").x, 15152 - 120 - 600 - 100);
    // A rule under the head, then the page's rows only.
    bool rule = false;
    for (const auto& line : surface.Lines())
        rule = rule || (line.y1 == 2040 && line.y2 == 2040 && line.x1 == 15152 && line.x2 == 900);
    EXPECT_TRUE(rule);
    EXPECT_EQ(surface.FindText("ABCU1"), nullptr);
    EXPECT_EQ(Find("ABCU2").y, 2280);
    EXPECT_EQ(Find("ABCU3").y, 2520);
    EXPECT_EQ(Find("30.1").x, 15152 - 120 - 400 - 100);
}

TEST_F(ListPageTest, CellFormatsAndTheWrappedRowReachThePaper) {
    list.SetCellFontBold(1, 2, true);
    list.SetRowData(3, -9999);
    list.SetTextMatrix(3, 1, "a long description that wraps");
    page.rows = {1, 3};
    DrawListPage(surface, page);
    EXPECT_TRUE(Find("12.5").font.bold);
    EXPECT_FALSE(Find("ABCU1").font.bold);
    // Column 1 of the -9999 row is word-wrapped between 2100 + 120 and 3300.
    std::vector<double> lines;
    for (const auto& text : surface.Texts())
        if (text.x >= 2220 && text.x < 3300 && text.y >= 2520) lines.push_back(text.y);
    ASSERT_FALSE(lines.empty());
    EXPECT_GT(lines.back(), lines.front());
}

TEST_F(ListPageTest, NotesUnderTheImdgListAndTheStackWeights) {
    page.rows = {1, 3};
    page.kind = ReportKind::ImdgList;
    notes.withoutUnNumber = 2;
    notes.unidentifiedClass = 1;
    DrawListPage(surface, page);
    const auto& imdg =
        Find("2 containers without UN Number;  1 containers with unidentified class");
    EXPECT_EQ(imdg.x, 900);
    EXPECT_EQ(imdg.y, RecordingSurface::kDefaultHeight - 1000);

    // The legend on one line at the left margin, the limits from 11600 and
    // 13600, when the texts fit there.
    RecordingSurface stack;
    page.kind = ReportKind::StackWeightSummary;
    notes.stackLegend = "Underlined 40FT";
    notes.stackDeckLimits = "Deck = 10\r\nDeck = 20\r\n";
    notes.stackHoldLimits = "Hold = 5";
    DrawListPage(stack, page);
    const double y = RecordingSurface::kDefaultHeight - 1000;
    const auto* legend =
        stack.FindText("Underlined 40FT; bold numbers are stacks that exeed preset weight limits:");
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->x, 900);
    EXPECT_EQ(legend->y, y);
    // WrappText puts a space before each block.
    ASSERT_NE(stack.FindText("Deck "), nullptr);
    EXPECT_EQ(stack.FindText("Deck ")->x, 11600 + 100);
    EXPECT_EQ(stack.FindText("Deck ")->y, y - 120);
    ASSERT_NE(stack.FindText("Hold "), nullptr);
    EXPECT_EQ(stack.FindText("Hold ")->x, 13600 + 100);

    // The recording surface's wide characters leave the whole legend no room
    // on one line and the limits none at their places: the limits move left
    // to end at 15152 and the legend wraps left of them.
    RecordingSurface wide;
    notes.stackLegend = "Underlined numbers represents 40FT container loaded on top of 20FT";
    notes.stackDeckLimits = "Limit 20' Deck = 10\r\nLimit 40' Deck = 20\r\n";
    notes.stackHoldLimits = "Limit 20' Hold = N/A\r\nLimit 40' Hold = 25.5";
    DrawListPage(wide, page);
    // " Limit 40' Hold = 25.5" is 2200 wide, " Limit 20' Deck = 10" 2000.
    const double holdLeft = 15152 - 2200;
    const double deckLeft = holdLeft - 120 - 2000;
    double legendRight = 0;
    std::string legendText;
    for (const auto& text : wide.Texts()) {
        const bool legendLine = text.y >= y && static_cast<int>(text.y - y) % 200 == 0;
        if (legendLine && text.y < wide.ScaleHeight() - 600) {
            legendRight = std::max(legendRight, text.x + 100 * double(text.text.size()));
            legendText += text.text;
        }
    }
    EXPECT_EQ(legendText,
              " Underlined numbers represents 40FT container loaded on top of 20FT; bold numbers "
              "are stacks that exeed preset weight limits:");
    EXPECT_LE(legendRight, deckLeft - 120);
    ASSERT_NE(wide.FindText("Hold "), nullptr);
    EXPECT_EQ(wide.FindText("Hold ")->x, holdLeft + 1100);
    ASSERT_NE(wide.FindText("Deck "), nullptr);
    EXPECT_EQ(wide.FindText("Deck ")->x, deckLeft + 1100);
}

// A full page of the IMDG list ends above its note: the pages break before
// the block the note keeps at the page foot, for the recording surface's
// line and for the taller and shorter lines of real fonts.
TEST(ListFootBlockTest, AFullImdgPageEndsAboveItsNote) {
    for (const int lineHeight : {200, 221, 240, 300}) {
        SCOPED_TRACE(lineHeight);
        Grid list;
        list.SetFormatString("<Id|>Weight");
        for (int i = 0; i < 200; ++i) list.AddItem("ABCU" + std::to_string(i) + "\t1.0");
        const double height = RecordingSurface::kDefaultHeight;
        const PageTable pages =
            PaginateList(list, 1, lineHeight, height, ReportKind::ImdgList,
                         ListTableRoom(ReportKind::ImdgList, height, lineHeight));
        ASSERT_GE(pages.size(), 2u);

        PageHeaderTexts header;
        ListPageNotes notes;
        notes.withoutUnNumber = 4;
        ListPage page;
        page.kind = ReportKind::ImdgList;
        page.list = &list;
        page.rows = pages.front();
        page.lineHeight = lineHeight;
        page.header = &header;
        page.notes = &notes;
        RecordingSurface surface;
        DrawListPage(surface, page);

        const auto* note = surface.FindText(
            "4 containers without UN Number;  0 containers with unidentified class");
        const auto* last = surface.FindText("ABCU" + std::to_string(pages.front().last - 1));
        ASSERT_NE(note, nullptr);
        ASSERT_NE(last, nullptr);
        EXPECT_LE(last->y + lineHeight, note->y);
        // Not a row more than the room holds: the next row would reach the note.
        EXPECT_GT(last->y + 2 * lineHeight, note->y);
    }
}

}  // namespace
}  // namespace quaymark
