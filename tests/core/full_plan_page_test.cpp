#include "plans/full_plan_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "plan_fixture.h"
#include "plans/bay_plan_lists.h"
#include "plans/colour_criteria.h"
#include "plans/order_lists.h"
#include "reports/recording_surface.h"

namespace quaymark::test {
namespace {

using Line = RecordingSurface::DrawnLine;

class FullPlanPageTest : public ::testing::Test {
  protected:
    void Draw(FullPlanLook look, int page = 1) {
        values = CriterionValues(store);
        layout = BuildFullPlanLayout(store);
        DrawFullPlanPage(surface, PlanPageContext{store, colours, values, {}, 1, false}, layout,
                         look, page);
    }

    bool HasLine(double x1, double y1, double x2, double y2, LineShape shape) const {
        return std::any_of(surface.Lines().begin(), surface.Lines().end(), [&](const Line& l) {
            return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2 && l.shape == shape;
        });
    }

    CargoStore store;
    CriterionValues values;
    FullPlanLayout layout;
    ColourTable colours = DefaultColourTable();
    // The whole A4 paper, which has room for the page geometry unscaled.
    RecordingSurface surface{16838, 11906};
};

TEST(FullPlanBlocks, TheFirstBlockOfEachRowIsTheRightmost) {
    struct Case {
        int block;
        BlockCorner corner;
    };
    for (const Case& c : {Case{1, {12902, 2000}}, Case{5, {1542, 2000}}, Case{6, {12902, 4956}},
                          Case{15, {1542, 7912}}}) {
        EXPECT_EQ(FullPlanBlockCorner(c.block), c.corner) << c.block;
    }
}

TEST(FullPlanBlocks, WiderAndTallerListsSpreadTheBlocksAsFarAsTheyNeed) {
    CargoStore store;
    Stow(store, "001", "22", "98");
    Stow(store, "001", "21", "22");
    const BayPlanLists lists = ComputeBayPlanLists(store);
    // 23 rows of 142 twips and a square between blocks; 21 tiers, the
    // deck-hold gap and 320 twips between block rows.
    ASSERT_EQ(CodeCount(lists.rows), 23);
    ASSERT_EQ(CodeCount(lists.deckTiers) + CodeCount(lists.holdTiers), 21);
    EXPECT_EQ(FullPlanBlockCorner(5, lists), (BlockCorner{1542, 2000}));
    EXPECT_EQ(FullPlanBlockCorner(1, lists), (BlockCorner{1542 + 4 * 24 * 142, 2000}));
    EXPECT_EQ(FullPlanBlockCorner(15, lists), (BlockCorner{1542, 2000 + 2 * (21 * 142 + 400)}));
}

TEST_F(FullPlanPageTest, AFortyShowsAgainCrossedInTheNextOddBay) {
    Stow(store, "002", "04", "82", {{FieldSize, "40"}});
    Stow(store, "001", "02", "82");
    Stow(store, "003", "02", "82");
    Draw({0, false, false});
    // Row 04 is place 7, tier 82 place 7: 994 twips into the block.
    EXPECT_TRUE(
        HasLine(12902 + 994, 2000 + 994, 12902 + 994 + 142, 2000 + 994 + 142, LineShape::Box));
    EXPECT_TRUE(HasLine(10062 + 994, 2994, 10062 + 994 + 142, 2994 + 142, LineShape::Box));
    EXPECT_TRUE(HasLine(10062 + 994, 2994, 10062 + 994 + 142, 2994 + 142, LineShape::Line));
    EXPECT_FALSE(HasLine(12902 + 994, 2994, 12902 + 994 + 142, 2994 + 142, LineShape::Line));
    EXPECT_NE(surface.FindText("001/002"), nullptr);
    EXPECT_NE(surface.FindText("Bay Plan Filtered by - Discharge port"), nullptr);
}

TEST_F(FullPlanPageTest, TheDeckHoldGapLiesBetweenTiers80And18) {
    Stow(store, "001", "18", "80");
    Stow(store, "001", "17", "18");
    Draw({0, false, false});
    EXPECT_TRUE(HasLine(12902, 2000 + 8 * 142, 12902 + 142, 2000 + 9 * 142, LineShape::Box));
    EXPECT_TRUE(HasLine(12902 + 18 * 142, 2000 + 9 * 142 + 80, 12902 + 19 * 142,
                        2000 + 10 * 142 + 80, LineShape::Box));
}

void StowPorts(CargoStore& store, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string port = "P" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        Stow(store, "001", "02", "82", {{FieldDischargePort, port}});
    }
}

TEST_F(FullPlanPageTest, TheColourKeyWrapsIntoASecondColumn) {
    StowPorts(store, 40);
    Draw({0, true, true});
    // 34 rows from 4200 to 10800, then the second column: two columns share
    // x 200 to the blocks less a gap, (1542 - 60 - 200) / 2 each.
    const auto* last = surface.FindText("P33");
    const auto* next = surface.FindText("P34");
    ASSERT_NE(last, nullptr);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(last->x, 200 + 199);
    EXPECT_EQ(last->y, 10800);
    EXPECT_EQ(next->x, 200 + 641 + 199);
    EXPECT_EQ(next->y, 4200);
    EXPECT_NE(surface.FindText("P39"), nullptr);
    EXPECT_EQ(surface.FindText("Continued..."), nullptr);
    // The key's first box wears colour 0 when colours are used.
    const auto key = std::find_if(
        surface.Lines().begin(), surface.Lines().end(),
        [](const Line& l) { return l.x1 == 200 && l.y1 == 4200 && l.shape == LineShape::Box; });
    ASSERT_NE(key, surface.Lines().end());
    EXPECT_EQ(key->pen.fillColor, colours[0].colour);
}

TEST_F(FullPlanPageTest, TheColourKeySaysItContinuesWhenTwoColumnsAreFull) {
    StowPorts(store, 70);
    Draw({0, false, true});
    // One row of each column gives way to the line that says so.
    EXPECT_NE(surface.FindText("P65"), nullptr);
    EXPECT_EQ(surface.FindText("P66"), nullptr);
    const auto* more = surface.FindText("Continued...");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->x, 200);
    EXPECT_EQ(more->y, 4200 + 33 * 200);
}

// On the printable area of the PDF printer (11186 high) the described third
// block row would end below the footer rule at 10536, and 45 ports' key would
// run into the footer: the blocks are scaled to end above the rule and the
// key keeps its rows above it.
TEST(FullPlanFitTest, BlocksAndKeyEndAboveTheFooterRule) {
    CargoStore store;
    for (int bay = 1; bay <= 29; bay += 2) {
        const std::string code = (bay < 10 ? "00" : "0") + std::to_string(bay);
        Stow(store, code, "00", "02");
    }
    StowPorts(store, 45);
    CriterionValues values(store);
    const FullPlanLayout layout = BuildFullPlanLayout(store);
    const ColourTable colours = DefaultColourTable();
    RecordingSurface surface;
    DrawFullPlanPage(surface, PlanPageContext{store, colours, values, {}, 1, false}, layout,
                     {0, true, true}, 1);

    const double footerRule = RecordingSurface::kDefaultHeight - 650;
    double lowestLine = 0;
    for (const Line& l : surface.Lines())
        if (l.y1 < footerRule - 1) lowestLine = std::max({lowestLine, l.y1, l.y2});
    EXPECT_GT(lowestLine, 10000);
    EXPECT_LT(lowestLine, footerRule);
    for (const auto& text : surface.Texts()) {
        if (text.text.rfind("Printed by", 0) == 0 || text.text.rfind("Version", 0) == 0) continue;
        EXPECT_LT(text.y + 200 * text.font.points / 8, footerRule) << text.text;
    }
    EXPECT_NE(surface.FindText("P44"), nullptr);
    // The blocks keep their left edge beside the key.
    EXPECT_TRUE(std::any_of(surface.Lines().begin(), surface.Lines().end(),
                            [](const Line& l) { return l.x1 == 1542 && l.y1 > 9000; }));
}

TEST_F(FullPlanPageTest, SymbolsMarkEmptiesDangerousGoodsAndOverHeight) {
    Stow(store, "001", "00", "82",
         {{FieldLoaded, "MT"}, {FieldClass, "3"}, {FieldHeight, "OOG"}, {FieldOverHeight, "20"}});
    Draw({0, false, false});
    const double x = 12902 + 9 * 142;
    const double y = 2000 + 7 * 142;
    // The diamond's first side, from the top middle to the right middle.
    EXPECT_TRUE(HasLine(x + 71, y, x + 142, y + 71, LineShape::Line));
    const auto& circles = surface.Circles();
    const bool quarterDisc = std::any_of(circles.begin(), circles.end(), [&](const auto& c) {
        return c.x == x && c.y == y + 142 && c.radius == 35 && c.pen.fill == FillStyle::Solid;
    });
    const bool overTop = std::any_of(circles.begin(), circles.end(), [&](const auto& c) {
        return c.x == x + 71 && c.y == y && c.radius == 71 && c.aspect == 0.6;
    });
    EXPECT_TRUE(quarterDisc);
    EXPECT_TRUE(overTop);
}

}  // namespace
}  // namespace quaymark::test
