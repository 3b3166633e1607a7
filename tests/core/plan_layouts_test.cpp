#include "plans/full_plan_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plan_fixture.h"
#include "plans/order_lists.h"
#include "plans/selection_lists.h"
#include "platform/text_helpers.h"

namespace quaymark::test {
namespace {

int Row(std::string_view code) { return CodeIndex(kRowOrder, code) - 1; }
int Tier(std::string_view code) { return CodeIndex(kFullTierOrder, code) - 1; }

TEST(FullPlanLayout, AFortyOfAJoinedEntryIsPlacedAgainInTheNextOddBay) {
    CargoStore store;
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

TEST(FullPlanLayout, NoSecondPlacementWhenTheNextEntryIsNotTheNextOddBay) {
    CargoStore store;
    Stow(store, "002", "04", "82", {{FieldSize, "40"}});
    Stow(store, "001", "01", "18");
    Stow(store, "005", "00", "04");
    const FullPlanLayout layout = BuildFullPlanLayout(store);
    for (const FullPlanPlacement& p : layout.placements) EXPECT_FALSE(p.inOddBay);
    EXPECT_EQ(layout.placements.size(), 3u);
}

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

INSTANTIATE_TEST_SUITE_P(
    Cargo, SelectionListsTest,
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
        // A row above the lists gives the whole list; tiers above them start at the top.
        SelectionCase{{{"20", "98"}, {"00", "20"}},
                      {"18161412100806040200010305070911131517",
                       "9694929088868482"
                       "181614121008060402",
                       8}}));

}  // namespace
}  // namespace quaymark::test
