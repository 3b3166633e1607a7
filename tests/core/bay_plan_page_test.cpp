#include "plans/bay_plan_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plan_fixture.h"
#include "plans/colour_criteria.h"
#include "reports/recording_surface.h"

namespace quaymark::test {
namespace {

using Line = RecordingSurface::DrawnLine;

// The recording surface's 6-point characters are 150 twips high, so the cell
// lines are 135 apart.
constexpr double kLine = 135;
// A page with room for the nine tier lines of 1000 twips from 2000 to 11000.
constexpr double kTallPage = 12186;

class BayPlanPageTest : public ::testing::Test {
  protected:
    BayPlanCounts Draw(std::string_view entryText, BaySide side, int criterion = -1) {
        entries = SortedEntries(store);
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const BayEntry& e) { return e.text == entryText; });
        EXPECT_NE(found, entries.end());
        const int entry = static_cast<int>(found - entries.begin());
        const BayGrid grid = FillEntrySide(store, entries, entry, side, criterion, &values);
        return DrawBayPlanPage(surface, Context(), {std::string(entryText), side, criterion}, grid);
    }

    PlanPageContext Context() { return PlanPageContext{store, colours, values, {}, 1, false}; }

    bool HasLine(double x1, double y1, double x2, double y2, LineShape shape,
                 BgrColor color = kBlack) const {
        return std::any_of(surface.Lines().begin(), surface.Lines().end(), [&](const Line& l) {
            return l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2 && l.shape == shape &&
                   l.color == color;
        });
    }

    bool HasText(std::string_view text, double x, double y) const {
        return std::any_of(surface.Texts().begin(), surface.Texts().end(),
                           [&](const auto& t) { return t.text == text && t.x == x && t.y == y; });
    }

    CargoStore store;
    CriterionValues values;
    ColourTable colours = DefaultColourTable();
    std::vector<BayEntry> entries;
    RecordingSurface surface{RecordingSurface::kDefaultWidth, kTallPage};
};

TEST_F(BayPlanPageTest, BoxesStackUpFromTheBottomAndTheTitleCountsAndWarns) {
    Stow(store, "001", "02", "82", {{FieldWeight, "10000"}});
    Stow(store, "001", "02", "82", {{FieldWeight, "5000"}});
    Stow(store, "001", "04", "80", {{FieldSize, "40"}, {FieldHeight, "9.6"}});
    Stow(store, "001", "02", "98");
    const BayPlanCounts counts = Draw("001", BaySide::Deck);
    EXPECT_EQ(counts.twentyFoot, 1);
    EXPECT_EQ(counts.fortyFoot, 1);
    // Longer than the title row has room for beside "File :": it is shortened.
    const std::string title =
        "Bay : 001   (On Deck),    20FT Units = 1,   40FT Units = 1,   "
        "Active filter: No Colors   -  1 containers could not be shown "
        "due to drawing limits, but they still exist.";
    EXPECT_TRUE(std::any_of(surface.Texts().begin(), surface.Texts().end(), [&](const auto& t) {
        return t.y == 1310 && t.text.size() > 90 && t.text.back() == '\x85' &&
               title.starts_with(t.text.substr(0, t.text.size() - 1));
    }));
    // Row 02 is column 9: x = 800 x 9 - 210; tier 82 sits one line above the empty 80.
    EXPECT_TRUE(HasLine(6990, 9000, 7790, 10000, LineShape::Box));
    // The slot of two units is crossed and says so.
    EXPECT_TRUE(HasLine(7020, 9040, 7820, 9840, LineShape::Line));
    EXPECT_TRUE(HasText("Units 2", 7020, 9040 + 5 * kLine));
    EXPECT_TRUE(HasText("15.0", 7020, 9040 + 4 * kLine));
    // A high cube at the bottom of row 04 is 100 taller, with its 40' and HC bars.
    EXPECT_TRUE(HasLine(6190, 9900, 6990, 11000, LineShape::Box));
    EXPECT_TRUE(HasLine(6210, 9902.5, 6440, 9947.5, LineShape::FilledBox));
    EXPECT_TRUE(HasLine(6520, 9902.5, 6750, 9947.5, LineShape::FilledBox));
    EXPECT_FALSE(HasLine(6820, 9902.5, 7050, 9947.5, LineShape::FilledBox));
    // Stack weights count each cell's occupant once.
    EXPECT_NE(surface.FindText("10.0"), nullptr);
}

TEST_F(BayPlanPageTest, ACoveredSlotSaysItIsOccupiedByAForty) {
    Stow(store, "002", "04", "82", {{FieldSize, "40"}});
    Stow(store, "003", "02", "04");
    const BayPlanCounts counts = Draw("003", BaySide::Deck);
    EXPECT_TRUE(HasText("Occupied", 6280, 9040 + 2 * kLine));
    EXPECT_TRUE(HasText("by 40'", 6280, 9040 + 3 * kLine));
    EXPECT_EQ(counts.fortyFoot, 1);
    EXPECT_EQ(counts.twentyFoot, 0);
}

TEST_F(BayPlanPageTest, OutOfGaugeBoxesAreDrawnToScale) {
    Stow(store, "003", "00", "82",
         {{FieldHeight, "OOG"},
          {FieldOverSizeLeft, "61"},
          {FieldOverSizeRight, "122"},
          {FieldOverHeight, "26"}});
    Draw("003", BaySide::Deck);
    // Row 00 is column 10 (x 7790); 61 cm is a quarter of the 244 cm cell width.
    EXPECT_TRUE(HasLine(7590, 9000, 7790, 10000, LineShape::Box, 0xC0C0C0));
    EXPECT_TRUE(HasLine(8590, 9000, 8990, 10000, LineShape::Box, 0xC0C0C0));
    EXPECT_TRUE(HasLine(7790, 8900, 8590, 9000, LineShape::Box, 0xC0C0C0));
    ASSERT_EQ(surface.Circles().size(), 1u);
    EXPECT_EQ(surface.Circles()[0].x, 7910);
    EXPECT_EQ(surface.Circles()[0].y, 9120);
    EXPECT_EQ(surface.Circles()[0].pen.fill, FillStyle::DiagonalCross);
}

TEST_F(BayPlanPageTest, BoxesAreFilledWithTheirCriterionColour) {
    Stow(store, "001", "02", "82", {{FieldDischargePort, "NLRTM"}});
    Stow(store, "001", "04", "82", {{FieldDischargePort, "BEANR"}});
    values = CriterionValues(store);
    Draw("001", BaySide::Deck, 0);
    const auto fillOf = [&](double x) {
        for (const Line& l : surface.Lines())
            if (l.shape == LineShape::Box && l.x1 == x && l.y1 == 9000) return l.pen;
        return RecordingSurface::Pen{};
    };
    EXPECT_EQ(fillOf(6990).fillColor, colours[1].colour);
    EXPECT_EQ(fillOf(6190).fillColor, colours[0].colour);
    EXPECT_EQ(fillOf(6190).fill, colours[0].pattern);
}

TEST_F(BayPlanPageTest, AllBaysDeckAndHoldGiveTwoPagesPerEntryDeckFirst) {
    Stow(store, "001", "02", "82");
    Stow(store, "003", "02", "02");
    entries = SortedEntries(store);
    BayPlanReport report(Context(), entries, {0, 1}, BaySides::Both, -1);
    ASSERT_EQ(report.Paginate(surface), 4);
    EXPECT_EQ(report.PageOf(1), std::make_pair(0, BaySide::Deck));
    EXPECT_EQ(report.PageOf(2), std::make_pair(0, BaySide::Hold));
    EXPECT_EQ(report.PageOf(4), std::make_pair(1, BaySide::Hold));
    report.DrawPage(surface, 4);
    EXPECT_NE(surface.FindText("Bay : 003   (In Hold),    20FT Units = 1,   40FT Units = 0,   "
                               "Active filter: No Colors"),
              nullptr);
    BayPlanReport holds(Context(), entries, {1}, BaySides::HoldOnly, -1);
    EXPECT_EQ(holds.Paginate(surface), 1);
}

TEST_F(BayPlanPageTest, OnTheA4PrintableAreaTheLinesCloseUpAboveTheStackWeights) {
    RecordingSurface a4;
    const BayPageLines lines = BayPageLinesOf(a4.ScaleHeight());
    EXPECT_EQ(lines.bottom, a4.ScaleHeight() - 1100);
    EXPECT_DOUBLE_EQ(lines.pitch, (lines.bottom - 2000) / (9 * 1.1));
    EXPECT_DOUBLE_EQ(lines.top, lines.bottom - 9 * lines.pitch);
    EXPECT_EQ(BayPageLinesOf(kTallPage).pitch, 1000);
    Stow(store, "001", "02", "80", {{FieldWeight, "21000"}});
    entries = SortedEntries(store);
    const BayGrid grid = FillEntrySide(store, entries, 0, BaySide::Deck, -1, &values);
    DrawBayPlanPage(a4, Context(), {"001", BaySide::Deck, -1}, grid);
    const auto box = std::find_if(a4.Lines().begin(), a4.Lines().end(), [](const Line& l) {
        return l.shape == LineShape::Box && l.x1 == 6990;
    });
    ASSERT_NE(box, a4.Lines().end());
    EXPECT_DOUBLE_EQ(box->y2, lines.bottom);
    // The cell says 21.0 on its fifth line, the stack weight under the grid.
    std::vector<double> weightsAt;
    for (const auto& text : a4.Texts())
        if (text.text == "21.0") weightsAt.push_back(text.y);
    ASSERT_EQ(weightsAt.size(), 2u);
    EXPECT_LT(weightsAt[0], lines.bottom);
    EXPECT_GE(weightsAt[1], lines.bottom);
}

TEST_F(BayPlanPageTest, OnTheA4PrintableAreaNineHighCubesStayUnderTheTitle) {
    RecordingSurface a4;
    for (const char* tier : {"80", "82", "84", "86", "88", "90", "92", "94", "96"})
        Stow(store, "001", "02", tier, {{FieldHeight, "9.6"}});
    entries = SortedEntries(store);
    const BayGrid grid = FillEntrySide(store, entries, 0, BaySide::Deck, -1, &values);
    DrawBayPlanPage(a4, Context(), {"001", BaySide::Deck, -1}, grid);
    double highest = a4.ScaleHeight();
    int boxes = 0;
    for (const Line& line : a4.Lines()) {
        if (line.shape != LineShape::Box || line.x1 != 6990) continue;
        ++boxes;
        highest = std::min({highest, line.y1, line.y2});
    }
    EXPECT_EQ(boxes, 9);
    EXPECT_GE(highest, 2000 - 1e-6);
}

TEST(BayPlace, RightClickPlacesIgnoreTheHighCubeExtra) {
    struct Case {
        double x, y;
        BayPlace place;
    };
    for (const Case& c : {Case{600, 2100, {1, 1}}, Case{15700, 10900, {19, 9}},
                          Case{7000, 9500, {9, 8}}, Case{500, 2100, {}}, Case{7000, 1900, {}},
                          Case{7000, 11100, {}}, Case{15900, 5000, {}}}) {
        EXPECT_EQ(BayPlaceAt(c.x, c.y, kTallPage), c.place) << c.x << "," << c.y;
    }
    // On a shorter page the lines are closer: the last one ends above 10100.
    EXPECT_EQ(BayPlaceAt(7000, 10050, 11186), (BayPlace{9, 9}));
    EXPECT_EQ(BayPlaceAt(7000, 10150, 11186), BayPlace{});
}

}  // namespace
}  // namespace quaymark::test
