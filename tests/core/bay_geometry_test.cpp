/*
 * Checks how stowed units become bay entries and how one entry's side becomes a bay grid. Entry
 * building joins an odd bay with the even bay after it into an "odd/even" entry, and each entry
 * starts at the 1-based position of its first unit in the bay-sorted store. The order lists turn
 * row and tier codes into 1-based grid positions, with 0 for unlisted codes. FillBayGrid takes a
 * SideRequest carrying the entry text, its start, the previous entry's start, the side and the
 * fixed lists. It returns cells with occupant, unit count, text lines, marks, blocked state and
 * colour rank, plus a count of units it could not place.
 */
#include "plans/bay_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_fixture.h"
#include "plans/bay_entries.h"
#include "plans/bay_plan_lists.h"
#include "plans/colour_criteria.h"
#include "plans/order_lists.h"
#include "platform/text_helpers.h"

namespace quaymark::test {
namespace {

// The bay plan window's 19 rows and 9 tiers a side.
const BayPlanLists kFixedLists;

struct EntryCase {
    // Each bay gets one unit at row 02, tier 82, so positions in the sorted store follow bay
    // order.
    std::vector<std::string_view> bays;  // one container each, in this order
    std::vector<BayEntry> entries;
};

class BayEntriesTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(BayEntriesTest, JoinsAnOddBayWithTheEvenBayAfterIt) {
    CargoStore store;
    for (std::string_view bay : GetParam().bays) Stow(store, bay, "02", "82");
    EXPECT_EQ(SortedEntries(store), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Bays, BayEntriesTest,
    ::testing::Values(EntryCase{{"007", "001", "002", "003", "006"},
                                {{"001/002", 1}, {"003", 3}, {"006", 4}, {"007", 5}}},
                      EntryCase{{"005"}, {{"005", 1}}},
                      EntryCase{{"003", "003", "004", "004", "010"}, {{"003/004", 1}, {"010", 5}}},
                      EntryCase{{"002", "003", "004"}, {{"002", 1}, {"003/004", 2}}},
                      EntryCase{{"001", "003", "004", "005", "006", "008"},
                                {{"001", 1}, {"003/004", 2}, {"005/006", 4}, {"008", 6}}},
                      // No bay at all: no drawing, so no entry.
                      EntryCase{{"", "001", "002"}, {{"001/002", 2}}}));

// With EmptyBay::OwnEntry the unit without a bay gets an entry with empty text at position 1.
TEST(BayEntries, TheFullPlanKeepsContainersWithoutABayAsAnEntry) {
    CargoStore store;
    Stow(store, "001", "02", "82");
    Stow(store, "", "02", "82");
    SortByBay(store);
    EXPECT_EQ(BuildBayEntries(store, EmptyBay::OwnEntry),
              (std::vector<BayEntry>{{"", 1}, {"001", 2}}));
}

TEST(BayEntries, BaysOfBlockedLocationsOnlyGetEntriesJoinedAsContainerBaysAre) {
    CargoStore store;
    Stow(store, "004", "02", "82");
    Stow(store, "002", "02", "82");
    // 0020284 is blocked in a bay that also holds a container. 001, 003 and 009 have only blocked
    // locations.
    for (const char* slot : {"0010284", "0020284", "0030284", "0090284"})
        store.AddBlockedSlot({slot, "LOST", ""});
    SortByBay(store);
    // 001 and 003 hold no container: their entries start where their
    // containers would; 009 comes after every container.
    EXPECT_EQ(BuildBayEntries(store),
              (std::vector<BayEntry>{{"001/002", 1}, {"003/004", 2}, {"009", 3}}));
}

// kHoldTierOrder puts "02" at 9 and kRowOrder puts "00" at 10. Codes not in the list, including a
// one-character "1" and an empty code, give 0.
TEST(OrderLists, CodeIndexFindsPlacesAndTheDeckTestComparesText) {
    EXPECT_EQ(CodeIndex(kHoldTierOrder, "02"), 9);
    EXPECT_EQ(CodeIndex(kRowOrder, "00"), 10);
    EXPECT_EQ(CodeIndex(kHoldTierOrder, "19"), 0);
    EXPECT_EQ(CodeIndex(kHoldTierOrder, "1"), 0);
    EXPECT_EQ(CodeIndex(kHoldTierOrder, ""), 0);
    EXPECT_TRUE(IsDeckTier("80"));
    EXPECT_FALSE(IsDeckTier("78"));
    EXPECT_TRUE(IsHoldTier("18"));
    EXPECT_FALSE(IsHoldTier("82"));
}

class BayGridTest : public ::testing::Test {
  protected:
    // Finds the entry by text and passes its start and the previous entry's start, or 0 for the
    // first entry. An unknown entry records a failure and returns an empty grid.
    BayGrid Fill(std::string_view entry, BaySide side) {
        const std::vector<BayEntry> entries = SortedEntries(store);
        for (std::size_t e = 0; e < entries.size(); ++e) {
            if (entries[e].text != entry) continue;
            const int previous = e > 0 ? entries[e - 1].start : 0;
            return FillBayGrid(
                store, SideRequest(entries[e].text, entries[e].start, previous, side, kFixedLists));
        }
        ADD_FAILURE() << "no entry " << entry;
        return {};
    }

    // Deck and hold tiers use different order lists, so the side chooses which list turns the tier
    // code into a grid position.
    static const BayCell& Cell(const BayGrid& grid, std::string_view row, std::string_view tier,
                               BaySide side) {
        return grid.At(CodeIndex(kRowOrder, row),
                       CodeIndex(side == BaySide::Deck ? kDeckTierOrder : kHoldTierOrder, tier));
    }

    CargoStore store;
};

TEST_F(BayGridTest, AnOccupiedCellCarriesItsLinesAndMarks) {
    const int box = Stow(store, "003", "04", "82",
                         {{FieldDischargePort, "NLRTM"},
                          {FieldLoadPort, "CNHKG"},
                          {FieldContainerId, "MSCU 1234567"},
                          {FieldWeight, "24350"},
                          {FieldType, "45G1"},
                          {FieldClass, "3"},
                          {FieldSetting, "-18.0"},
                          {FieldSize, "45"},
                          {FieldHeight, "9.6"},
                          {FieldGroupType, "RF"}});
    const BayGrid grid = Fill("003", BaySide::Deck);
    ASSERT_EQ(grid.Rows(), 19);
    ASSERT_EQ(grid.Tiers(), 9);
    const BayCell& cell = Cell(grid, "04", "82", BaySide::Deck);
    EXPECT_EQ(cell.occupant, box);
    EXPECT_EQ(cell.units, 1);
    EXPECT_TRUE(cell.is45);
    EXPECT_FALSE(cell.is40);
    EXPECT_TRUE(cell.isHighCube);
    EXPECT_EQ(cell.fullEmpty, "RF");
    // The lines are the slot (bay, row, tier), the last three letters of the discharge and load
    // ports, the owner code and number split at the space, and the weight in tonnes to one decimal
    // (24350 kg becomes "24.4"). Type, class and setting follow.
    EXPECT_EQ(cell.lines, (std::array<std::string, 8>{"0030482", "RTM/HKG", "MSCU", "1234567",
                                                      "24.4", "45G1", "3", "-18.0"}));
    // The one unit was placed, so nothing is hidden.
    EXPECT_EQ(grid.hiddenCount, 0);
}

TEST_F(BayGridTest, FullEmptyMarksReefersAndEmpties) {
    struct Case {
        std::string_view groupType, loaded, mark;
    };
    const std::vector<Case> cases{
        {"RF", "Full", "RF"}, {"RF", "MT", "RE"}, {"GP", "Full", "F"}, {"GP", "MT", "E"}};
    std::string row = "02";
    for (const Case& c : cases) {
        Stow(store, "001", row, "82", {{FieldGroupType, c.groupType}, {FieldLoaded, c.loaded}});
        // Bumping the last digit steps the rows 02, 04, 06 and 08, one per case.
        row[1] += 2;
    }
    const BayGrid grid = Fill("001", BaySide::Deck);
    row = "02";
    for (const Case& c : cases) {
        EXPECT_EQ(Cell(grid, row, "82", BaySide::Deck).fullEmpty, c.mark) << row;
        row[1] += 2;
    }
}

TEST_F(BayGridTest, TwoUnitsInOneSlotMakeAnErrorCellWithTheirWeightsAdded) {
    const int first = Stow(store, "005", "01", "04",
                           {{FieldContainerId, "ABCU1111111"},
                            {FieldWeight, "10050"},
                            {FieldType, "22G1"},
                            {FieldSetting, "x"}});
    Stow(store, "005", "01", "04", {{FieldContainerId, "XYZU2222222"}, {FieldWeight, "2000"}});
    const BayGrid grid = Fill("005", BaySide::Hold);
    const BayCell& cell = Cell(grid, "01", "04", BaySide::Hold);
    EXPECT_EQ(cell.occupant, first);
    EXPECT_EQ(cell.units, 2);
    // The cell keeps the first unit as occupant but adds the weights: 10050 + 2000 = 12050 kg
    // shows as "12.1". The id lines say "** Error **", and the class line says "Units 2".
    EXPECT_EQ(cell.lines, (std::array<std::string, 8>{"0050104", "", "** Error **", "", "12.1",
                                                      "22G1", "Units 2", "x"}));
    EXPECT_EQ(cell.fullEmpty, "");
}

TEST_F(BayGridTest, AFortyOfTheEvenBayCoversTheSlotOfTheNextOddBay) {
    // The units in 001 and 003 make the entries "001/002" and "003" exist.
    const int forty = Stow(store, "002", "04", "82", {{FieldSize, "40"}});
    Stow(store, "001", "06", "82");
    Stow(store, "003", "02", "82");
    const BayGrid odd = Fill("003", BaySide::Deck);
    const BayCell& covered = Cell(odd, "04", "82", BaySide::Deck);
    // In the odd bay the covered cell holds the forty's number negated, with no units of its own.
    EXPECT_EQ(covered.occupant, -forty);
    EXPECT_TRUE(covered.is40);
    EXPECT_EQ(covered.units, 0);
    const BayGrid joined = Fill("001/002", BaySide::Deck);
    const BayCell& own = Cell(joined, "04", "82", BaySide::Deck);
    EXPECT_EQ(own.occupant, forty);
    EXPECT_EQ(own.units, 1);
}

TEST_F(BayGridTest, AFortyOverAnOccupiedOddSlotMarksTheCellAsAnError) {
    Stow(store, "002", "04", "82", {{FieldSize, "40"}});
    const int twenty = Stow(store, "003", "04", "82", {{FieldDischargePort, "DEHAM"}});
    const BayGrid grid = Fill("003", BaySide::Deck);
    const BayCell& cell = Cell(grid, "04", "82", BaySide::Deck);
    // The twenty stays the occupant. Its lines report the clash in place of port and owner.
    EXPECT_EQ(cell.occupant, twenty);
    EXPECT_EQ(cell.lines[1], "** Error **");
    EXPECT_EQ(cell.lines[2], "40' cont");
}

TEST_F(BayGridTest, HiddenCountsOnlyTheShownSideUnlessTheRowIsUnknown) {
    struct Case {
        std::string_view row, tier;
        int deckHidden, holdHidden;
    };
    // Row 20 is not in the row list, so its unit is hidden on both sides whatever its tier. A
    // known row with a tier missing from one side's list is hidden only on that side, as tier 98
    // is on deck and tier 20 in the hold.
    for (const Case& c : {Case{"02", "98", 1, 0}, Case{"20", "82", 1, 1}, Case{"02", "20", 0, 1},
                          Case{"20", "04", 1, 1}, Case{"02", "82", 0, 0}}) {
        CargoStore one;
        Stow(one, "001", c.row, c.tier);
        SortByBay(one);
        EXPECT_EQ(
            FillBayGrid(one, SideRequest("001", 1, 0, BaySide::Deck, kFixedLists)).hiddenCount,
            c.deckHidden)
            << c.row << c.tier;
        EXPECT_EQ(
            FillBayGrid(one, SideRequest("001", 1, 0, BaySide::Hold, kFixedLists)).hiddenCount,
            c.holdHidden)
            << c.row << c.tier;
    }
}

TEST_F(BayGridTest, TheEvenBayOfTheOverlapIsNeverHidden) {
    Stow(store, "002", "20", "98", {{FieldSize, "40"}});
    Stow(store, "003", "02", "82");
    // The forty in bay 002 at an unlisted row and tier is not counted among the 003 entry's hidden
    // units.
    EXPECT_EQ(Fill("003", BaySide::Deck).hiddenCount, 0);
}

TEST_F(BayGridTest, BlockedLocationsOfTheEntrysBaysMarkTheirCellsOnTheirSide) {
    Stow(store, "003", "02", "82");
    // 0030484 is on deck (tier 84) and 0030204 is in the hold (tier 04). 0050484 belongs to bay
    // 005 and so to no cell of this entry.
    store.AddBlockedSlot({"0030484", "LOST", "QMFU7000086"});
    store.AddBlockedSlot({"0030204", "DAMAGE", ""});
    store.AddBlockedSlot({"0050484", "RESRVD", ""});
    const BayGrid deck = Fill("003", BaySide::Deck);
    const BayCell& lost = Cell(deck, "04", "84", BaySide::Deck);
    EXPECT_TRUE(lost.blocked);
    EXPECT_EQ(lost.blockedReason, "LOST");
    // A blocked cell without a unit keeps occupant 0.
    EXPECT_EQ(lost.occupant, 0);
    EXPECT_EQ(deck.hiddenCount, 0);
    int blocked = 0;
    for (int r = 1; r <= deck.Rows(); ++r)
        for (int t = 1; t <= deck.Tiers(); ++t) blocked += deck.At(r, t).blocked ? 1 : 0;
    // Only the one deck location of bay 003 is marked.
    EXPECT_EQ(blocked, 1);
    EXPECT_EQ(Cell(Fill("003", BaySide::Hold), "02", "04", BaySide::Hold).blockedReason, "DAMAGE");
}

TEST_F(BayGridTest, ColourIndexIsTheRankOfTheCriterionValue) {
    Stow(store, "001", "02", "82", {{FieldDischargePort, "NLRTM"}});
    Stow(store, "001", "04", "82", {{FieldDischargePort, "DEHAM"}});
    Stow(store, "001", "06", "82", {{FieldDischargePort, ""}});
    const CriterionValues values(store);
    SortByBay(store);
    BayGridRequest request = SideRequest("001", 1, 0, BaySide::Deck, kFixedLists);
    // Criterion 0 here ranks the discharge ports. DEHAM ranks 0 and NLRTM ranks 1, and the empty
    // port gets -1.
    request.criterion = 0;
    request.values = &values;
    const BayGrid grid = FillBayGrid(store, request);
    EXPECT_EQ(Cell(grid, "02", "82", BaySide::Deck).colourIndex, 1);
    EXPECT_EQ(Cell(grid, "04", "82", BaySide::Deck).colourIndex, 0);
    EXPECT_EQ(Cell(grid, "06", "82", BaySide::Deck).colourIndex, -1);
}

}  // namespace
}  // namespace quaymark::test
