#include "plans/full_plan_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "plan_fixture.h"
#include "plans/colour_criteria.h"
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
    RecordingSurface surface;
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

TEST_F(FullPlanPageTest, TheColourKeyStopsAtTheFootOfThePageAndSaysItContinues) {
    for (int i = 0; i < 40; ++i) {
        const std::string port = "P" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        Stow(store, "001", "02", "82", {{FieldDischargePort, port}});
    }
    Draw({0, true, true});
    EXPECT_NE(surface.FindText("P33"), nullptr);
    EXPECT_EQ(surface.FindText("P34"), nullptr);
    const auto* more = surface.FindText("Continued...");
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->x, 601);
    EXPECT_EQ(more->y, 11000);
    // The key's first box wears colour 0 when colours are used.
    const auto key = std::find_if(
        surface.Lines().begin(), surface.Lines().end(),
        [](const Line& l) { return l.x1 == 601 && l.y1 == 4200 && l.shape == LineShape::Box; });
    ASSERT_NE(key, surface.Lines().end());
    EXPECT_EQ(key->pen.fillColor, colours[0].colour);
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
