/*
 * Checks how cargo is laid out on the full plan, and which row and tier codes the bay plan and
 * selection plan lists hold. Each test fills a CargoStore through the fixture's Stow with bay, row
 * and tier codes and optional fields. It then compares what BuildFullPlanLayout,
 * ComputeBayPlanLists or ComputeSelectionLists return against literal expectations. Rows and tiers
 * are written as zero-based places looked up in the lists, so the same helpers serve the fixed
 * lists and lists grown by the plan.
 */
#include "plans/full_plan_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_fixture.h"
#include "plans/bay_plan_lists.h"
#include "plans/order_lists.h"
#include "plans/selection_lists.h"
#include "platform/text_helpers.h"

namespace quaymark::test {
namespace {

// Places in the lists of a plan; the fixed lists where the plan fits them.
int Row(std::string_view code, const BayPlanLists& lists = {}) {
    // CodeIndex counts codes from 1, as CodeAt does, so subtracting 1 gives the zero-based place
    // that a FullPlanPlacement stores.
    return CodeIndex(lists.rows, code) - 1;
}
int Tier(std::string_view code, const BayPlanLists& lists = {}) {
    // Deck tiers come first, so a hold tier's place is the number of deck tier codes plus its
    // place among the hold tiers.
    return CodeIndex(lists.deckTiers + lists.holdTiers, code) - 1;
}

// The forty in bay 002 belongs to the joined entry 001/002. Because 003 is the next odd bay and
// has its own entry, the forty is placed once more there with its last flag set. Both placements
// keep the forty's own row 04 and tier 82.
TEST(FullPlanLayout, AFortyOfAJoinedEntryIsPlacedAgainInTheNextOddBay) {
    CargoStore store;
    // Stow returns the container number that the placements carry. Stowing the forty first does
    // not put it first: the expected order has the 001 box ahead of it.
    const int forty = Stow(store, "002", "04", "82", {{FieldSize, "40"}});
    const int twenty = Stow(store, "001", "01", "18");
    const int odd = Stow(store, "003", "00", "04");
    const FullPlanLayout layout = BuildFullPlanLayout(store);
    EXPECT_EQ(layout.entries, (std::vector<std::string>{"001/002", "003"}));
    EXPECT_EQ(layout.placements,
              (std::vector<FullPlanPlacement>{{twenty, 0, Row("01"), Tier("18"), false, false},
                                              {forty, 0, Row("04"), Tier("82"), true, false},
                                              {odd, 1, Row("00"), Tier("04"), false, false},
                                              {forty, 1, Row("04"), Tier("82"), true, true}}));
}

// Bay 005 is not the odd bay after the pair 001/002, so the forty is placed only once and the
// layout holds just the three stowed containers.
TEST(FullPlanLayout, NoSecondPlacementWhenTheNextEntryIsNotTheNextOddBay) {
    CargoStore store;
    Stow(store, "002", "04", "82", {{FieldSize, "40"}});
    Stow(store, "001", "01", "18");
    Stow(store, "005", "00", "04");
    const FullPlanLayout layout = BuildFullPlanLayout(store);
    for (const FullPlanPlacement& p : layout.placements) EXPECT_FALSE(p.inOddBay);
    EXPECT_EQ(layout.placements.size(), 3u);
}

// The row and tier of a placement come from the slot text, not from the row and tier fields. A
// six-character slot is padded to seven, and a nine-character one keeps its last seven: 010340612
// gives 0340612, so row 06 and tier 12. A slot whose row or tier is outside the plan's lists gives
// no placement.
TEST(FullPlanLayout, PlacesComeFromTheSlotPaddedOrCutToSevenCharacters) {
    struct Case {
        std::string_view slot;
        int row, tier;  // -1: left out
    };
    for (const Case& c :
         {Case{"0340682", Row("06"), Tier("82")}, Case{"340682", Row("06"), Tier("82")},
          Case{"010340612", Row("06"), Tier("12")}, Case{"0342082", -1, -1},
          Case{"0340698", -1, -1}}) {
        CargoStore store;
        const int box = Stow(store, "034", "06", "82");
        store.SetField(box, FieldSlot, c.slot);
        const FullPlanLayout layout = BuildFullPlanLayout(store);
        if (c.row < 0) {
            EXPECT_TRUE(layout.placements.empty()) << c.slot;
            continue;
        }
        ASSERT_EQ(layout.placements.size(), 1u) << c.slot;
        EXPECT_EQ(layout.placements[0].row, c.row) << c.slot;
        EXPECT_EQ(layout.placements[0].tier, c.tier) << c.slot;
    }
}

// A blocked slot's bay chooses its entry. 002 joins 001/002, and bay 003, which has no container,
// still gets entry 1.
TEST(FullPlanLayout, BlockedLocationsArePlacedInTheEntryOfTheirBayInAnyRowAndTier) {
    CargoStore store;
    Stow(store, "001", "02", "82");
    Stow(store, "002", "02", "82");
    Stow(store, "005", "02", "82");
    store.AddBlockedSlot({"0020484", "LOST", ""});
    store.AddBlockedSlot({"0030006", "DAMAGE", ""});
    store.AddBlockedSlot({"0052098", "RESRVD", ""});
    const FullPlanLayout layout = BuildFullPlanLayout(store);
    ASSERT_EQ(layout.entries, (std::vector<std::string>{"001/002", "003", "005"}));
    // Row 20 and tier 98 are beyond the fixed lists: the plan's lists grow to them.
    const BayPlanLists& lists = layout.lists;
    // The layout carries the lists it was drawn with, and these count the blocked codes as in use.
    EXPECT_EQ(lists, ComputeBayPlanLists(store));
    EXPECT_EQ(layout.blocked,
              (std::vector<FullPlanBlocked>{{0, Row("04", lists), Tier("84", lists), "LOST"},
                                            {1, Row("00", lists), Tier("06", lists), "DAMAGE"},
                                            {2, Row("20", lists), Tier("98", lists), "RESRVD"}}));
}

// Odd bays 001 to 031 give 16 entries. At 15 entries a page, the sixteenth needs a second page.
TEST(FullPlanLayout, FifteenEntriesGoToAPage) {
    CargoStore store;
    for (int bay = 1; bay <= 31; bay += 2) {
        const std::string code = (bay < 10 ? "00" : "0") + std::to_string(bay);
        Stow(store, code, "02", "82");
    }
    const FullPlanLayout layout = BuildFullPlanLayout(store);
    EXPECT_EQ(layout.entries.size(), 16u);
    EXPECT_EQ(layout.PageCount(), 2);
}

// Codes that are not two digits, such as 2A, are ignored. The second case shows the order: even
// rows from 22 down, then 00, then odd rows up to 21, 23 codes in all. Deck tiers run 98 down to
// 80, with the used odd tier 81 set between 82 and 80.
TEST(BayPlanLists, AreTheFixedListsGrownToEveryCodeInUse) {
    struct Case {
        std::vector<std::pair<std::string_view, std::string_view>> rowTiers;
        BayPlanLists lists;
    };
    const BayPlanLists fixed;
    for (const Case& c : std::vector<Case>{
             // Inside the fixed lists, or not two digits: the fixed lists.
             {{{"17", "96"}, {"00", "02"}, {"2A", "9B"}}, fixed},
             // 22 rows across, hold tier 22, deck tier 98, an odd tier.
             {{{"21", "98"}, {"22", "22"}, {"01", "81"}},
              {"22201816141210080604020001030507091113151719"
               "21",
               "9896949290888684828180", "2220181614121008060402"}},
         }) {
        CargoStore store;
        for (const auto& [row, tier] : c.rowTiers) Stow(store, "001", row, tier);
        EXPECT_EQ(ComputeBayPlanLists(store), c.lists) << c.rowTiers.size();
    }
    // Blocked locations count as codes in use.
    CargoStore blocked;
    Stow(blocked, "001", "02", "82");
    blocked.AddBlockedSlot({"0012484", "LOST", ""});
    // The blocked location's row 24 gives 25 row codes, two more than the 23 that rows up to 22
    // give above, though no container stands in row 24.
    EXPECT_EQ(CodeCount(ComputeBayPlanLists(blocked).rows), 25);
}

// In each expected SelectionLists, the number equals the count of deck tier codes at the front of
// the tiers string, for example 5 for 90 88 86 84 82.
struct SelectionCase {
    std::vector<std::pair<std::string_view, std::string_view>> rowTiers;
    SelectionLists lists;
};

class SelectionListsTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionListsTest, CoverTheRowsAndTiersInUseWithinTheMinimums) {
    CargoStore store;
    for (const auto& [row, tier] : GetParam().rowTiers) Stow(store, "001", row, tier);
    EXPECT_EQ(ComputeSelectionLists(store), GetParam().lists);
}

// Rows are listed as even codes descending, then 00 only when in use, then odd codes ascending.
// The highest row is rounded up to even and to at least 12. Deck tiers span at least 90 down to
// 82, and hold tiers at least 14 down to 02.
INSTANTIATE_TEST_SUITE_P(Cargo, SelectionListsTest,
                         ::testing::Values(
                             // Highest row 15 becomes 16; no row 00.
                             SelectionCase{{{"15", "82"}},
                                           {"1614121008060402"
                                            "0103050709111315",
                                            "9088868482"
                                            "14121008060402",
                                            5}},
                             // Highest row 05 becomes 06, raised to 12; row 00 and tier 80 in use.
                             SelectionCase{{{"05", "80"}, {"00", "04"}},
                                           {"12100806040200010305070911",
                                            "908886848280"
                                            "14121008060402",
                                            6}},
                             // Deck tiers up to 94, hold tiers up to 16.
                             SelectionCase{{{"02", "94"}, {"03", "16"}},
                                           {"121008060402010305070911",
                                            "94929088868482"
                                            "1614121008060402",
                                            7}},
                             // Rows and tiers past the old lists' ends (rows 18, deck 96, hold 18)
                             // are drawn too: rows 22 across, deck tier 98, hold tier 22.
                             SelectionCase{{{"21", "98"}, {"00", "22"}},
                                           {"2220181614121008060402000103050709111315171921",
                                            "989694929088868482"
                                            "2220181614121008060402",
                                            9}},
                             // An odd tier in use gets its line; other odd codes do not.
                             SelectionCase{{{"02", "81"}, {"02", "03"}},
                                           {"121008060402010305070911",
                                            "908886848281"
                                            "1412100806040302",
                                            6}}));

}  // namespace
}  // namespace quaymark::test
