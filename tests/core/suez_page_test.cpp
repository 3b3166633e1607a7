#include "reports/suez_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cargo_list_fixture.h"
#include "reports/recording_surface.h"
#include "reports/suez_report.h"

namespace quaymark::test {
namespace {

using Line = RecordingSurface::DrawnLine;

// The recording surface's characters are 100 twips wide and 200 high.
class SuezPageTest : public ::testing::Test {
  protected:
    SuezPageTest() { header.pageCount = 1; }

    void Draw() {
        FillSuezReport(CountSuezCargo(store), grid);
        SuezPagedReport report(grid, header);
        ASSERT_EQ(report.Paginate(surface), 1);
        report.DrawPage(surface, 1);
    }

    const RecordingSurface::DrawnText& Find(std::string_view text) const {
        const RecordingSurface::DrawnText* found = surface.FindText(text);
        static const RecordingSurface::DrawnText missing{};
        EXPECT_NE(found, nullptr) << text;
        return found ? *found : missing;
    }

    bool HasLine(double x1, double y1, double x2, double y2,
                 LineShape shape = LineShape::Line) const {
        return std::any_of(surface.Lines().begin(), surface.Lines().end(), [&](const Line& l) {
            return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2 && l.shape == shape &&
                   l.color == kBlack && l.pen.style == PenStyle::Solid;
        });
    }

    CargoStore store;
    Grid grid;
    PageHeaderTexts header;
    RecordingSurface surface;
};

TEST_F(SuezPageTest, ColumnEdgesAreTheGridWidthsTimesOnePointSixteenToTheListEdge) {
    FillSuezReport(CountSuezCargo(store), grid);
    EXPECT_EQ(SuezColumnEdges(grid),
              (std::vector<int>{900, 1857, 3493, 5129, 6765, 8401, 10037, 11673, 13309, 15152}));
}

TEST_F(SuezPageTest, HeadsFiguresAndSectionsStandOnTheirLines) {
    AddCargo(store, {{FieldSlot, "0010282"},
                     {FieldTier, "82"},
                     {FieldSize, "20"},
                     {FieldLoaded, "Full"},
                     {FieldWeight, "10000"}});
    Draw();
    EXPECT_NE(surface.FindText("Suez report - cargo summary"), nullptr);
    EXPECT_NE(surface.FindText("Page : 1 of  1"), nullptr);
    // Group captions centred over columns 1-3 and 4-6 of the first head row.
    EXPECT_EQ(Find("Units / Weight of loaded containers").x, 1857 + (4908 - 3500) / 2.0);
    EXPECT_EQ(Find("Units / Weight of loaded containers").y, 1850);
    EXPECT_EQ(Find("Units / Weight of empty containers").x, 6765 + (4908 - 3400) / 2.0);
    EXPECT_EQ(Find("TIER").x, 1020);
    EXPECT_EQ(Find("TIER").y, 2100);
    EXPECT_EQ(Find("20 FEET").x, 3493 - 120 - 700 - 100);
    EXPECT_EQ(Find("20 FEET").y, 2160);
    // The body: a title, then a line per row; the hold's title a half line
    // lower; the remaining rows after it on the same step.
    EXPECT_EQ(Find("Above upper deck").y, 2400);
    EXPECT_EQ(Find("82").x, 1020);
    EXPECT_EQ(Find("82").y, 2700);
    EXPECT_EQ(Find("1/10.0").x, 3493 - 120 - 600 - 100);
    EXPECT_EQ(Find("1/10.0").y, 2700);
    EXPECT_EQ(Find("Above").y, 3000);
    EXPECT_TRUE(Find("Above").font.bold);
    EXPECT_EQ(Find("Below upper deck").x, 1020);
    EXPECT_EQ(Find("Below upper deck").y, 3450);
    EXPECT_EQ(Find("Below").y, 3750);
    EXPECT_EQ(Find("Ship").y, 4350);
    EXPECT_FALSE(Find("82").font.bold);

    EXPECT_TRUE(HasLine(900, 1800, 15152, 4650, LineShape::Box));
    EXPECT_TRUE(HasLine(900, 2400, 15152, 2400));
    EXPECT_TRUE(HasLine(900, 3450, 15152, 3450));  // the section line
    EXPECT_TRUE(HasLine(900, 4200, 15152, 4200));  // over the ship totals
    EXPECT_TRUE(HasLine(1857, 1800, 1857, 2400));  // first column, heads
    EXPECT_TRUE(HasLine(1857, 2700, 1857, 3450));  // and body, broken by the titles
    EXPECT_TRUE(HasLine(1857, 3750, 1857, 4650));
    EXPECT_TRUE(HasLine(1857, 2100, 11673, 2100));
    for (int x : {6765, 11673, 13309}) EXPECT_TRUE(HasLine(x, 1800, x, 2100)) << x;
    for (int x : {3493, 5129, 6765, 8401, 10037, 11673, 13309})
        EXPECT_TRUE(HasLine(x, 2100, x, 4650)) << x;
}

TEST_F(SuezPageTest, RemarksFollowTheTableOneTextLineEach) {
    AddCargo(store, {{FieldSlot, "0010282"}, {FieldTier, "82"}, {FieldSize, "20"}});
    AddCargo(store, {{FieldSlot, "0010284"},
                     {FieldTier, "84"},
                     {FieldGroupType, "Bulk"},
                     {FieldWeight, "500"}});
    AddCargo(store, {{FieldSlot, "0010283"}, {FieldTier, "83"}, {FieldWeight, "700"}});
    Draw();
    // Tiers 84 and 82 on deck: the table ends one line lower than with one tier.
    EXPECT_TRUE(HasLine(900, 1800, 15152, 4950, LineShape::Box));
    EXPECT_EQ(Find("Remarks").x, 900);
    EXPECT_EQ(Find("Remarks").y, 4950 + 200);
    const std::string bulk =
        "General cargo units and space (1 slots) occupied by them are excluded from tiers totals";
    EXPECT_EQ(Find(bulk).y, 4950 + 400);
    EXPECT_EQ(Find(bulk).x, 900);
    EXPECT_EQ(surface.Texts().back().y, 4950 + 600);
    EXPECT_EQ(surface.Texts().back().text.rfind(
                  "1 unit(s) with total weight of 0.7 t stand in tier(s) 83", 0),
              0u);
}

// A ship that uses every deck tier 80-98 and every hold tier 02-22, with two
// remarks: the rows close up so that table and remarks stay above the footer.
TEST_F(SuezPageTest, AShipUsingEveryTierKeepsTableAndRemarksAboveTheFooter) {
    for (std::string_view tier : {"98", "96", "94", "92", "90", "88", "86", "84", "82", "80", "22",
                                  "20", "18", "16", "14", "12", "10", "08", "06", "04", "02"}) {
        AddCargo(store, {{FieldSlot, "00102" + std::string(tier)},
                         {FieldTier, tier},
                         {FieldSize, "20"},
                         {FieldWeight, "1000"}});
    }
    AddCargo(store, {{FieldSlot, "0010383"}, {FieldTier, "83"}, {FieldWeight, "700"}});
    AddCargo(store, {{FieldSlot, "0010384"},
                     {FieldTier, "84"},
                     {FieldGroupType, "Bulk"},
                     {FieldWeight, "500"}});
    Draw();
    const double footerRule = surface.ScaleHeight() - 650;
    for (const auto& text : surface.Texts()) {
        if (text.text.rfind("Printed by", 0) == 0 || text.text.rfind("Version", 0) == 0) continue;
        EXPECT_LE(text.y + 200, footerRule) << text.text;
    }
    for (const Line& line : surface.Lines()) {
        if (line.y1 == footerRule) continue;
        EXPECT_LE(std::max(line.y1, line.y2), footerRule);
    }
    // Every tier still has its row, the rows evenly spaced and no closer than
    // a text line.
    const double step = Find("20").y - Find("22").y;
    EXPECT_LT(step, 300);
    EXPECT_GE(step, 200);
    EXPECT_EQ(Find("80").y - Find("82").y, step);
    EXPECT_EQ(Find("Ship").x, 1020);
}

}  // namespace
}  // namespace quaymark::test
