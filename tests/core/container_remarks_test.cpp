/*
 * Checks the remarks report. CountRemarks tallies, for each remark kind, the containers whose
 * matching field is filled, and RemarkKindEntry and the title functions turn those counts into
 * entry, caption and title text. FillContainerRemarks lists one kind's containers by slot, with
 * the remark in the last column. The fixture stores four containers with different mixes of remark
 * fields, one with none, and counts them once.
 */
#include "reports/container_remarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

class ContainerRemarksTest : public ::testing::Test {
  protected:
    ContainerRemarksTest() {
        AddCargo(store, {{FieldSlot, "0050282"},
                         {FieldContainerId, "BOTH"},
                         {FieldType, "22G1"},
                         {FieldLoadPort, "DEHAM"},
                         {FieldDischargePort, "NLRTM"},
                         {FieldHandlingInstructions, "KEEP AWAY FROM HEAT"},
                         {FieldLoadingRemark, "LASHING CHECKED"}});
        AddCargo(store, {{FieldSlot, "0010282"},
                         {FieldContainerId, "HANDLE"},
                         {FieldHandlingInstructions, "TOP STOW"}});
        AddCargo(store, {{FieldSlot, "0030282"},
                         {FieldContainerId, "GOODS"},
                         {FieldCommodity, "MACHINERY"},
                         {FieldSpecialInformation, "FRAGILE"}});
        AddCargo(store, {{FieldSlot, "0070282"}, {FieldContainerId, "PLAIN"}});
        counts = CountRemarks(store);
    }

    CargoStore store;
    HeaderSort sort;
    RemarkCounts counts{};
    Grid grid;
};

TEST_F(ContainerRemarksTest, EachKindCountsTheContainersThatCarryIt) {
    // Counts run in the order Handling, Special, Loading, Goods, General. FieldSpecialInformation
    // counts under General, so Special stays 0 although GOODS carries "FRAGILE".
    EXPECT_EQ(counts, (RemarkCounts{2, 0, 1, 1, 1}));
    EXPECT_EQ(RemarkKindEntry(RemarkKind::Handling, counts), "Handling Instructions [2]");
    EXPECT_EQ(RemarkKindEntry(RemarkKind::Special, counts), "Special Instructions [0]");
    EXPECT_EQ(RemarkKindEntry(RemarkKind::Loading, counts), "Container remark [1]");
    EXPECT_EQ(RemarkKindEntry(RemarkKind::Goods, counts), "Description of goods [1]");
    EXPECT_EQ(RemarkKindEntry(RemarkKind::General, counts), "General Informations [1]");
    // A container counts once per kind it carries.
    EXPECT_EQ(ContainerRemarksCaption(counts), "Container Remarks - 5");
    EXPECT_EQ(ContainerRemarksTitle(RemarkKindEntry(RemarkKind::Goods, counts)),
              "Container Remarks - Description of goods [1]");
}

TEST_F(ContainerRemarksTest, AKindListsItsContainersBySlotWithTheRemark) {
    FillContainerRemarks(store, RemarkKind::Handling, counts, sort, grid);
    EXPECT_EQ(ListRow(grid, 0),
              (Texts{"Slot", "Container Id", "Type", "POL", "POD", "Handling Instructions [2]"}));
    EXPECT_EQ(ListWidths(grid), (std::vector<int>{840, 1485, 705, 735, 735, 4740}));
    // Rows sort by slot, so HANDLE (0010282) precedes BOTH (0050282). Fields a container lacks
    // show as empty cells.
    EXPECT_EQ(ListRow(grid, 1), (Texts{"0010282", "HANDLE", "", "", "", "TOP STOW"}));
    EXPECT_EQ(ListRow(grid, 2),
              (Texts{"0050282", "BOTH", "22G1", "DEHAM", "NLRTM", "KEEP AWAY FROM HEAT"}));
    EXPECT_EQ(grid.ColAlignment(5), Alignment::Left);
}

// PLAIN carries no remark and is listed under no kind. An empty kind gives a list with no body
// rows but still sets the header entry.
TEST_F(ContainerRemarksTest, AContainerIsListedUnderEachKindItCarriesAndNoOther) {
    const struct {
        RemarkKind kind;
        Texts ids;
    } cases[] = {{RemarkKind::Handling, {"HANDLE", "BOTH"}},
                 {RemarkKind::Special, {}},
                 {RemarkKind::Loading, {"BOTH"}},
                 {RemarkKind::Goods, {"GOODS"}},
                 {RemarkKind::General, {"GOODS"}}};
    for (const auto& c : cases) {
        FillContainerRemarks(store, c.kind, counts, sort, grid);
        EXPECT_EQ(ListColumn(grid, 1), c.ids) << RemarkKindEntry(c.kind, counts);
        EXPECT_EQ(grid.TextMatrix(0, 5), RemarkKindEntry(c.kind, counts));
    }
}

TEST_F(ContainerRemarksTest, ARefillSortsBySlotInTheWindowsSortOrder) {
    // With a prior descending sort on column 3, a refill moves the sort to the slot column but
    // keeps the descending kind, so BOTH precedes HANDLE.
    sort.Set(3, SortKind::GenericDescending);
    FillContainerRemarks(store, RemarkKind::Handling, counts, sort, grid);
    EXPECT_EQ(ListColumn(grid, 1), (Texts{"BOTH", "HANDLE"}));
    EXPECT_EQ(sort.Column(), 0);
    EXPECT_EQ(sort.Kind(), SortKind::GenericDescending);
}

}  // namespace
}  // namespace quaymark::test
