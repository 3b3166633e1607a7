/*
 * Checks FillContainerList, which copies the main container grid's rows into a 15-column list
 * grid, sorts it with a HeaderSort, and builds the caption and print title from the sort column
 * and active filter. The fixture loads four containers through a Workspace and shows the loaded
 * plan in a ContainerGrid ordered by discharge port. Each test then fills the list from that
 * grid's table.
 */
#include "reports/container_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"
#include "main_window_plan.h"
#include "recording_ui.h"
#include "session/container_grid.h"
#include "session/workspace.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

class ContainerListTest : public ::testing::Test {
  protected:
    ContainerListTest() {
        // Disch Port, Bay, Slot, Id, Size, Weight, Type, Class, Setting, Height, Full, Load,
        // Optional, Carrier, Del
        AddContainer(store(), {"NLRTM", "003", "0030182", "C1", "40", "12500", "GP", "3", "", "8'6",
                               "Full", "DEHAM", "BEANR", "MSK", "NLAMS"});
        AddContainer(store(), {"SGSIN", "001", "0010182", "C2", "20", "9000", "RF", "", "-18:CEL",
                               "9'6", "Full", "DEHAM", "", "CMA", ""});
        AddContainer(store(), {"NLRTM", "001", "0010282", "C3", "20", "30000", "GP", "", "", "8'6",
                               "MT", "BEANR", "", "MSK", ""});
        AddContainer(store(), {"NLRTM", "005", "0050182", "C4", "40", "700", "GP", "", "", "8'6",
                               "Full", "BEANR", "", "MSK", ""});
        // This overrides container 1's type, so the list can show that Type reads FieldType rather
        // than the group value given above.
        store().SetField(1, FieldType, "22G1");
        grid.ShowLoadedPlan();  // by discharge port
    }

    CargoStore& store() { return workspace.store; }
    ListTitles Fill() {
        return FillContainerList(store(), grid.Table(), FilterCaption(grid.State()), sort, list);
    }

    Workspace workspace{"unused"};
    RecordingUi ui;
    ContainerGrid grid{workspace.store, workspace.reference, ui.Ui()};
    HeaderSort sort;
    Grid list;
};

TEST_F(ContainerListTest, HeaderWidthsAndTheStoredFieldsOfEachContainer) {
    Fill();
    ASSERT_EQ(list.Cols(), 15);
    EXPECT_EQ(ListRow(list, 0),
              (Texts{"Bay", "Slot", "Container Id", "Size", "POL", "POD", "Weight", "Carrier",
                     "Type", "Class", "Setting", "Height", "Full", "Delivery", "Opt Port"}));
    EXPECT_EQ(ListWidths(list), (std::vector<int>{540, 825, 1320, 555, 720, 720, 675, 675, 705, 585,
                                                  915, 660, 555, 705, 675}));
    EXPECT_EQ(list.ColAlignment(2), Alignment::Left);
    EXPECT_EQ(list.ColAlignment(6), Alignment::Right);
    // Sorted by bay, equal bays in the main grid's order; the weight is the
    // text as stored, not tonnes; the type is the ISO code, not the group.
    EXPECT_EQ(ListColumn(list, 2), (Texts{"C3", "C2", "C1", "C4"}));
    // Row 3 is C1. POL and POD are the load and discharge ports, Delivery and Opt Port come last,
    // and the row data holds container number 1, tying the row back to the store.
    EXPECT_EQ(ListRow(list, 3), (Texts{"003", "0030182", "C1", "40", "DEHAM", "NLRTM", "12500",
                                       "MSK", "22G1", "3", "", "8'6", "Full", "NLAMS", "BEANR"}));
    EXPECT_EQ(list.RowData(3), 1);
}

TEST_F(ContainerListTest, ListsTheFilteredRowsInTheMainGridsOrder) {
    // The filter keeps the three NLRTM rows, and the main grid then orders them by weight: 700,
    // 12500, 30000. A carrier sort over identical carriers keeps that order, which shows the list
    // starts from the main grid's row order. The caption reads shown rows over total.
    grid.OpenFilterList(0);
    grid.ChooseFilter("NLRTM");
    grid.HeaderClick(5);                      // main grid by weight ascending
    sort.Set(7, SortKind::GenericAscending);  // all carriers alike: the order stays
    const ListTitles titles = Fill();
    EXPECT_EQ(ListColumn(list, 2), (Texts{"C4", "C1", "C3"}));
    EXPECT_EQ(titles.caption, "Container list - 3 / 4");
    EXPECT_EQ(titles.printTitle,
              "Container List - sort by : Carrier,   Filtered by : Disch Port  [NLRTM], ");
}

TEST_F(ContainerListTest, ReSortRebuildsTheTitle) {
    Fill();
    // Clicking the Weight header sorts numerically; a text sort would put "12500" first. It also
    // moves the ascending picture to that header. With no filter, the print title ends after the
    // sort column name.
    sort.Click(list, 6);
    EXPECT_EQ(ListColumn(list, 6), (Texts{"700", "9000", "12500", "30000"}));
    EXPECT_EQ(list.CellPicture(0, 6), GridPicture::SortAscending);
    EXPECT_EQ(list.CellPicture(0, 0), GridPicture::None);
    const ListTitles titles = ContainerListTitles(list, sort, FilterCaption(grid.State()), 4);
    EXPECT_EQ(titles.printTitle, "Container List - sort by : Weight");
}

}  // namespace
}  // namespace quaymark::test
