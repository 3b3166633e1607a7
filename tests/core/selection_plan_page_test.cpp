/*
 * Tests the layout maths of SelectionGeometryOf and the bay pages that SelectionPlanReport draws
 * onto a RecordingSurface. SelectionLists holds the row and tier codes as strings of two-character
 * codes, deck tiers first, plus the count of deck tiers. The fixture builds the lists, entries and
 * chosen bays from a CargoStore, paginates, and draws page 1. BoxColourAt then finds the filled
 * box at a grid position.
 */
#include "plans/selection_plan_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plan_fixture.h"
#include "plans/colour_criteria.h"
#include "reports/recording_surface.h"

namespace quaymark::test {
namespace {

using Line = RecordingSurface::DrawnLine;

TEST(SelectionGeometry, CellsAreATenthHigherThanWideWhenDeckAndHoldFit) {
    // Rows 12..02, 01..11 and tiers 90..82 over 14..02: the description's page.
    const SelectionLists lists{"121008060402010305070911",
                               "9088868482"
                               "14121008060402",
                               5};
    // There are 12 rows and 5 + 7 = 12 tiers. The width gives w = round(13718 / 12 - 3) =
    // round(1140.17) = 1140.
    const SelectionGeometry geo = SelectionGeometryOf(lists, 16118, 30000);
    EXPECT_EQ(geo.w, std::round((16118 - 2400) / 12.0 - 3));
    EXPECT_EQ(geo.h, std::round(1.1 * geo.w));
    // Here h = round(1.1 * 1140) = 1254, so deckLine = 1700 + 13700 - 1254 = 14146.
    EXPECT_EQ(geo.deckLine, 1700 + (30000 - 2600) / 2.0 - geo.h);
    // The top of the grid is five deck tiers and half the deck gap above the deck line.
    EXPECT_EQ(geo.y0, geo.deckLine - geo.g / 2 - 5 * geo.h);
    EXPECT_EQ(geo.x0, (16118 - 12 * geo.w) / 2);
}

TEST(SelectionGeometry, ATallShipIsMadeLowerToFitBetweenHeaderAndNote) {
    // There are 19 rows and 8 + 9 = 17 tiers. At full height the grid would not fit in 11186, so h
    // falls below 1.1 w.
    const SelectionLists lists{"18161412100806040200010305070911131517",
                               "9694929088868482"
                               "181614121008060402",
                               8};
    const SelectionGeometry geo = SelectionGeometryOf(lists, 16118, 11186);
    EXPECT_LT(geo.h, std::round(1.1 * geo.w));
    EXPECT_GE(geo.y0, 2000);
    // All 17 tiers plus the gap end above the 1900 reserved for the note at the bottom.
    EXPECT_LE(geo.y0 + 17 * geo.h + geo.g, 11186 - 1900);
    EXPECT_EQ(geo.deckLine, geo.y0 + 8 * geo.h + geo.g / 2);
}

class SelectionPageTest : public ::testing::Test {
  protected:
    void Draw(bool applyFilter) {
        lists = ComputeSelectionLists(store);
        entries = SortedEntries(store);
        look.applyFilter = applyFilter;
        look.filterCaption = ",   Filtered by : Bay  [003], ";
        const std::vector<int> chosen = FilteredEntries(store, entries, applyFilter);
        ASSERT_FALSE(chosen.empty());
        SelectionPlanReport report(PlanPageContext{store, colours, values, {}, 1, false}, lists,
                                   look, entries, chosen);
        // Each chosen bay gets its own page.
        ASSERT_EQ(report.Paginate(surface), static_cast<int>(chosen.size()));
        report.DrawPage(surface, 1);
    }

    // Row and tier are 1-based positions in the lists. Hold tiers lie below the deck gap, so g is
    // added to their y.
    BgrColor BoxColourAt(int row, int tier) const {
        const SelectionGeometry geo =
            SelectionGeometryOf(lists, surface.ScaleWidth(), surface.ScaleHeight());
        const double x = geo.x0 + geo.w * (row - 1);
        const double y = geo.y0 + geo.h * (tier - 1) + (tier > lists.deckTiers ? geo.g : 0);
        // The grid outline boxes share the same corner, so boxes in the grid colour are skipped
        // and the fill colour is returned.
        for (const Line& l : surface.Lines())
            if (l.shape == LineShape::Box && l.x1 == x && l.y1 == y && l.color != look.colours.grid)
                return l.color;
        ADD_FAILURE() << "no box at row " << row << " tier " << tier;
        return kWhite;
    }

    CargoStore store;
    CriterionValues values;
    ColourTable colours = DefaultColourTable();
    SelectionLists lists;
    SelectionLook look;
    std::vector<BayEntry> entries;
    RecordingSurface surface;
};

TEST_F(SelectionPageTest, TheFilterKeepsTheSelectedBaysAndColoursTheOthersApart) {
    Stow(store, "001", "02", "82");
    // Only this unit matches the query. Its bay 003 also holds an unmatched unit in row 04.
    const int chosen = Stow(store, "003", "02", "82");
    Stow(store, "003", "04", "82");
    Stow(store, "005", "02", "82");
    store.SetAllQueryMatch(false);
    store.SetQueryMatch(chosen, true);
    SortByBay(store);
    // The entries are bays 001, 003 and 005. The filter keeps only index 1 (bay 003), and without
    // it all three pages are chosen.
    EXPECT_EQ(FilteredEntries(store, BuildBayEntries(store), true), (std::vector<int>{1}));
    EXPECT_EQ(FilteredEntries(store, BuildBayEntries(store), false), (std::vector<int>{0, 1, 2}));
    Draw(true);
    // A code's character offset over 2, plus 1, gives its position: "02" at offset 10 is row 6.
    const int row02 = static_cast<int>(lists.rows.find("02") / 2) + 1;
    const int row04 = static_cast<int>(lists.rows.find("04") / 2) + 1;
    const int tier82 = static_cast<int>(lists.tiers.find("82") / 2) + 1;
    EXPECT_EQ(BoxColourAt(row02, tier82), look.colours.selected);
    EXPECT_EQ(BoxColourAt(row04, tier82), look.colours.notSelected);
    EXPECT_NE(surface.FindText("Bay : 003,    20FT Units = 2,   40FT Units = 0,   Filtered by : "
                               "Bay  [003], "),
              nullptr);
    EXPECT_NE(surface.FindText("NOTE:"), nullptr);
    EXPECT_NE(surface.FindText(" HC"), nullptr);
}

TEST_F(SelectionPageTest, WithoutTheFilterEveryBoxIsSelectedAndUnplacedUnitsAreCounted) {
    Stow(store, "001", "02", "82", {{FieldWeight, "12000"}});
    // Row "2A" is not in the grid, so this unit cannot be drawn and is counted in the title
    // instead.
    Stow(store, "001", "2A", "82");
    store.SetAllQueryMatch(false);
    Draw(false);
    const int row02 = static_cast<int>(lists.rows.find("02") / 2) + 1;
    const int tier82 = static_cast<int>(lists.tiers.find("82") / 2) + 1;
    EXPECT_EQ(BoxColourAt(row02, tier82), look.colours.selected);
    const auto title =
        std::find_if(surface.Texts().begin(), surface.Texts().end(),
                     [](const auto& t) { return t.text.rfind("Bay : 001", 0) == 0; });
    ASSERT_NE(title, surface.Texts().end());
    EXPECT_NE(title->text.find("-  1 containers could not be shown"), std::string::npos);
    EXPECT_EQ(title->text.find("Filtered by"), std::string::npos);
    // The tier line's weight and the deck stack weight of row 02.
    EXPECT_GE(std::count_if(surface.Texts().begin(), surface.Texts().end(),
                            [](const auto& t) { return t.text == "12.0"; }),
              2);
}

}  // namespace
}  // namespace quaymark::test
