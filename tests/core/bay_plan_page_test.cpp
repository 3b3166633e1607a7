/*
 * Checks the drawing of one bay plan page on a RecordingSurface, which keeps the lines, texts and
 * circles drawn so that positions can be compared in twips. The fixture's Draw rebuilds the
 * entries and lists from the store, fills the grid for one entry and side, and draws the page,
 * returning its 20- and 40-foot counts. BayPageGeometryOf derives cell width, tier-line pitch and
 * bottom from the page size. On the tall page the pitch is 1100, and A4 squeezes the nine lines to
 * fit. BayPlanReport turns chosen entries and sides into pages, and BayPlaceAt maps a page point
 * back to a row and tier line.
 */
#include "plans/bay_plan_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plan_fixture.h"
#include "plans/colour_criteria.h"
#include "plans/order_lists.h"
#include "reports/recording_surface.h"

namespace quaymark::test {
namespace {

using Line = RecordingSurface::DrawnLine;

// The recording surface's 6-point characters are 150 twips high, so the cell
// lines are 135 apart.
constexpr double kLine = 135;
// A page with room for the described slots: nine tier lines of 1100 twips
// (a box of 1000 and a high cube's 100 more) from 2000 down to 11900.
constexpr double kTallPage = 13186;

class BayPlanPageTest : public ::testing::Test {
  protected:
    // Entries and lists are recomputed on each call, so units stowed after an earlier Draw are
    // included.
    BayPlanCounts Draw(std::string_view entryText, BaySide side, int criterion = -1) {
        entries = SortedEntries(store);
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const BayEntry& e) { return e.text == entryText; });
        EXPECT_NE(found, entries.end());
        const int entry = static_cast<int>(found - entries.begin());
        lists = ComputeBayPlanLists(store);
        const BayGrid grid = FillEntrySide(store, lists, entries, entry, side, criterion, &values);
        return DrawBayPlanPage(surface, Context(), lists, {std::string(entryText), side, criterion},
                               grid);
    }

    PlanPageContext Context() { return PlanPageContext{store, colours, values, {}, 1, false}; }

    // Matches exact coordinates, shape and colour. The colour defaults to black.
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
    BayPlanLists lists;
    // The tall page is used so that every tier line gets the full 1100-twip pitch.
    RecordingSurface surface{RecordingSurface::kDefaultWidth, kTallPage};
};

TEST_F(BayPlanPageTest, BoxesSitInTheirTierLinesAndTheTitleCountsAndWarns) {
    Stow(store, "001", "02", "82", {{FieldWeight, "10000"}});
    Stow(store, "001", "02", "82", {{FieldWeight, "5000"}});
    Stow(store, "001", "04", "80", {{FieldSize, "40"}, {FieldHeight, "9.6"}});
    Stow(store, "001", "02", "9A");
    // The two units sharing 02/82 count as one 20-foot unit. The unit at tier 9A is not drawn but
    // appears in the title's warning.
    const BayPlanCounts counts = Draw("001", BaySide::Deck);
    EXPECT_EQ(counts.twentyFoot, 1);
    EXPECT_EQ(counts.fortyFoot, 1);
    // The whole title, or as much of it as the title row has room for beside "File :".
    const std::string title =
        "Bay : 001   (On Deck),    20FT Units = 1,   40FT Units = 1,   "
        "Active filter: No Colors   -  1 containers could not be shown "
        "due to drawing limits, but they still exist.";
    EXPECT_TRUE(std::any_of(surface.Texts().begin(), surface.Texts().end(), [&](const auto& t) {
        // The title sits at y 1310. A cut title must be a prefix of the full one followed by the
        // single character '\x85'.
        if (t.y != 1310 || t.text.size() < 60) return false;
        if (t.text == title) return true;
        return t.text.back() == '\x85' && title.starts_with(t.text.substr(0, t.text.size() - 1));
    }));
    // Row 02 is column 9: x = 590 + 800 x 8; tier 82 is the eighth line, from
    // 9700 to 10800, its box the lower 1000 of it.
    EXPECT_TRUE(HasLine(6990, 9800, 7790, 10800, LineShape::Box));
    // The slot of two units is crossed and says so.
    EXPECT_TRUE(HasLine(7020, 9840, 7790, 10640, LineShape::Line));
    // "Units 2" is on the sixth text line, and the fifth line shows 10000 + 5000 kg as "15.0".
    EXPECT_TRUE(HasText("Units 2", 7020, 9840 + 5 * kLine));
    EXPECT_TRUE(HasText("15.0", 7020, 9840 + 4 * kLine));
    // A high cube at tier 80 fills its line, 100 higher than a box, with its
    // 40' and HC bars; its texts stand where a box's would.
    EXPECT_TRUE(HasLine(6190, 10800, 6990, 11900, LineShape::Box));
    EXPECT_TRUE(HasLine(6210, 10802.5, 6440, 10847.5, LineShape::FilledBox));
    EXPECT_TRUE(HasLine(6520, 10802.5, 6750, 10847.5, LineShape::FilledBox));
    // Only two bars are drawn: none starts at 6820.
    EXPECT_FALSE(HasLine(6820, 10802.5, 7050, 10847.5, LineShape::FilledBox));
    // Stack weights count each cell's occupant once.
    EXPECT_NE(surface.FindText("10.0"), nullptr);
}

// The covered cell in row 04 (x 6280) says "Occupied" and "by 40'" on its third and fourth lines.
// The forty counts on this page, while the hold unit does not count on the deck page.
TEST_F(BayPlanPageTest, ACoveredSlotSaysItIsOccupiedByAForty) {
    Stow(store, "002", "04", "82", {{FieldSize, "40"}});
    Stow(store, "003", "02", "04");
    const BayPlanCounts counts = Draw("003", BaySide::Deck);
    EXPECT_TRUE(HasText("Occupied", 6280, 9840 + 2 * kLine));
    EXPECT_TRUE(HasText("by 40'", 6280, 9840 + 3 * kLine));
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
    EXPECT_TRUE(HasLine(7590, 9800, 7790, 10800, LineShape::Box, 0xC0C0C0));
    EXPECT_TRUE(HasLine(8590, 9800, 8990, 10800, LineShape::Box, 0xC0C0C0));
    EXPECT_TRUE(HasLine(7790, 9700, 8590, 9800, LineShape::Box, 0xC0C0C0));
    ASSERT_EQ(surface.Circles().size(), 1u);
    EXPECT_EQ(surface.Circles()[0].x, 7910);
    EXPECT_EQ(surface.Circles()[0].y, 9920);
    EXPECT_EQ(surface.Circles()[0].pen.fill, FillStyle::DiagonalCross);
}

TEST_F(BayPlanPageTest, BoxesAreFilledWithTheirCriterionColour) {
    Stow(store, "001", "02", "82", {{FieldDischargePort, "NLRTM"}});
    Stow(store, "001", "04", "82", {{FieldDischargePort, "BEANR"}});
    // The values are rebuilt after stowing, as they are derived from the store's units.
    values = CriterionValues(store);
    Draw("001", BaySide::Deck, 0);
    // Returns the fill of the box whose top-left is at x and the line top 9800, or a default pen
    // when none is found.
    const auto fillOf = [&](double x) {
        for (const Line& l : surface.Lines())
            if (l.shape == LineShape::Box && l.x1 == x && l.y1 == 9800) return l.pen;
        return RecordingSurface::Pen{};
    };
    // NLRTM at row 02 takes colour 1 and BEANR at row 04 takes colour 0, following their criterion
    // ranks.
    EXPECT_EQ(fillOf(6990).fillColor, colours[1].colour);
    EXPECT_EQ(fillOf(6190).fillColor, colours[0].colour);
    EXPECT_EQ(fillOf(6190).fill, colours[0].pattern);
}

TEST_F(BayPlanPageTest, AllBaysDeckAndHoldGiveTwoPagesPerEntryDeckFirst) {
    Stow(store, "001", "02", "82");
    Stow(store, "003", "02", "02");
    entries = SortedEntries(store);
    lists = ComputeBayPlanLists(store);
    // Entries 0 and 1 with both sides give pages in this order: entry 0 deck, entry 0 hold, entry
    // 1 deck, entry 1 hold. PageOf is 1-based.
    BayPlanReport report(Context(), lists, entries, {0, 1}, BaySides::Both, -1);
    ASSERT_EQ(report.Paginate(surface), 4);
    EXPECT_EQ(report.PageOf(1), std::make_pair(0, BaySide::Deck));
    EXPECT_EQ(report.PageOf(2), std::make_pair(0, BaySide::Hold));
    EXPECT_EQ(report.PageOf(4), std::make_pair(1, BaySide::Hold));
    report.DrawPage(surface, 4);
    EXPECT_NE(surface.FindText("Bay : 003   (In Hold),    20FT Units = 1,   40FT Units = 0,   "
                               "Active filter: No Colors"),
              nullptr);
    BayPlanReport holds(Context(), lists, entries, {1}, BaySides::HoldOnly, -1);
    // Hold only, for one entry, gives one page.
    EXPECT_EQ(holds.Paginate(surface), 1);
}

TEST_F(BayPlanPageTest, OnTheA4PrintableAreaTheLinesCloseUpAboveTheStackWeights) {
    RecordingSurface a4;
    const BayPageGeometry geo = BayPageGeometryOf(19, 9, a4.ScaleWidth(), a4.ScaleHeight());
    EXPECT_EQ(geo.cellWidth, 800);
    EXPECT_EQ(geo.Bottom(), a4.ScaleHeight() - 1100);
    // Nine equal lines fill the space from 2000 down to the bottom.
    EXPECT_DOUBLE_EQ(geo.pitch, (geo.Bottom() - 2000) / 9);
    // The tall page has room for more, yet its pitch stays 1100.
    EXPECT_EQ(BayPageGeometryOf(19, 9, a4.ScaleWidth(), kTallPage).pitch, 1100);
    Stow(store, "001", "02", "80", {{FieldWeight, "21000"}});
    entries = SortedEntries(store);
    lists = ComputeBayPlanLists(store);
    const BayGrid grid = FillEntrySide(store, lists, entries, 0, BaySide::Deck, -1, &values);
    DrawBayPlanPage(a4, Context(), lists, {"001", BaySide::Deck, -1}, grid);
    const auto box = std::find_if(a4.Lines().begin(), a4.Lines().end(), [](const Line& l) {
        return l.shape == LineShape::Box && l.x1 == 6990;
    });
    ASSERT_NE(box, a4.Lines().end());
    // The tier-80 box is on the last line, so its bottom meets the grid's bottom.
    EXPECT_DOUBLE_EQ(box->y2, geo.Bottom());
    // The cell says 21.0 on its fifth line, the stack weight under the grid.
    std::vector<double> weightsAt;
    for (const auto& text : a4.Texts())
        if (text.text == "21.0") weightsAt.push_back(text.y);
    ASSERT_EQ(weightsAt.size(), 2u);
    // The first "21.0" is the cell's fifth line inside the grid, and the second is the stack
    // weight at or below the bottom.
    EXPECT_LT(weightsAt[0], geo.Bottom());
    EXPECT_GE(weightsAt[1], geo.Bottom());
}

TEST_F(BayPlanPageTest, HighCubesStayInTheirOwnTierLines) {
    RecordingSurface a4;
    // One high cube per deck tier in row 02 fills every line of that column.
    for (const char* tier : {"80", "82", "84", "86", "88", "90", "92", "94", "96"})
        Stow(store, "001", "02", tier, {{FieldHeight, "9.6"}});
    entries = SortedEntries(store);
    lists = ComputeBayPlanLists(store);
    const BayGrid grid = FillEntrySide(store, lists, entries, 0, BaySide::Deck, -1, &values);
    DrawBayPlanPage(a4, Context(), lists, {"001", BaySide::Deck, -1}, grid);
    const BayPageGeometry geo = BayPageGeometryOf(19, 9, a4.ScaleWidth(), a4.ScaleHeight());
    std::vector<double> tops;
    for (const Line& line : a4.Lines())
        if (line.shape == LineShape::Box && line.x1 == 6990) tops.push_back(line.y1);
    ASSERT_EQ(tops.size(), 9u);
    std::sort(tops.begin(), tops.end());
    // Each box fills its line; the tier codes are centred on the lines.
    for (int t = 1; t <= 9; ++t) {
        EXPECT_DOUBLE_EQ(tops[static_cast<std::size_t>(t - 1)], geo.LineTop(t)) << t;
        const auto* code = a4.FindText(CodeAt(kDeckTierOrder, t));
        ASSERT_NE(code, nullptr);
        EXPECT_GT(code->y, geo.LineTop(t));
        // The tier code text ends at least 200 twips above the next line's top.
        EXPECT_LT(code->y + 200, geo.LineTop(t + 1));
    }
}

TEST(BayPlace, RightClickPlacesAreTheTierLines) {
    struct Case {
        double x, y;
        BayPlace place;
    };
    const BayPageGeometry tall = BayPageGeometryOf(19, 9, 16118, kTallPage);
    // Columns start at x 590 and are 800 wide, so the grid ends at 590 + 19 × 800 = 15790. For
    // example, 7000,9800 gives column (7000 − 590) / 800 + 1 = 9 and line (9800 − 2000) / 1100 + 1
    // = 8. Points left of 590, beyond 15790, above 2000 or below 11900 give an empty place.
    for (const Case& c : {Case{600, 2100, {1, 1}}, Case{15700, 11800, {19, 9}},
                          Case{7000, 9800, {9, 8}}, Case{500, 2100, {}}, Case{7000, 1900, {}},
                          Case{7000, 12000, {}}, Case{15900, 5000, {}}}) {
        EXPECT_EQ(BayPlaceAt(tall, c.x, c.y), c.place) << c.x << "," << c.y;
    }
    // On A4 the lines are closer: the last one ends above 10100.
    const BayPageGeometry a4 = BayPageGeometryOf(19, 9, 16118, 11186);
    EXPECT_EQ(BayPlaceAt(a4, 7000, 10050), (BayPlace{9, 9}));
    EXPECT_EQ(BayPlaceAt(a4, 7000, 10150), BayPlace{});
}

}  // namespace
}  // namespace quaymark::test
