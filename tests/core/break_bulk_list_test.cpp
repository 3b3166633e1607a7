/*
 * Checks that the break-bulk report lists only containers of group type "Bulk", filtered by the
 * chosen discharge port, and returns caption and print titles that carry the item count. The store
 * is filled through the fixture's AddCargo. The report is run twice into the same HeaderSort and
 * Grid: once for all ports and once for one port. The grid is then read back with ListColumn,
 * ListRow and ListWidths.
 */
#include "reports/break_bulk_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

TEST(BreakBulkListTest, ListsBulkItemsOfThePortWithTheirDimensions) {
    CargoStore store;
    AddCargo(store, {{FieldDischargePort, "NLRTM"},
                     {FieldBay, "005"},
                     {FieldSlot, "0050182"},
                     {FieldContainerId, "PIECE1"},
                     {FieldSize, "40"},
                     {FieldLoadPort, "DEHAM"},
                     {FieldCarrier, "MSK"},
                     {FieldWeight, "45260"},
                     {FieldGroupType, "Bulk"},
                     {FieldOverSizeAft, "1200"},
                     {FieldOverSizeFront, "300"},
                     {FieldOverHeight, "250"},
                     {FieldCommodity, "Transformer"}});
    // PIECE2 is the only SGSIN piece, so it is listed for all ports and dropped once NLRTM is
    // chosen.
    AddCargo(store, {{FieldDischargePort, "SGSIN"},
                     {FieldBay, "001"},
                     {FieldContainerId, "PIECE2"},
                     {FieldGroupType, "Bulk"}});
    AddCargo(store, {{FieldDischargePort, "NLRTM"},
                     {FieldBay, "003"},
                     {FieldContainerId, "PIECE3"},
                     {FieldGroupType, "Bulk"}});
    // The GP container is in the right port but is never listed, because only the Bulk group
    // counts.
    AddCargo(store, {{FieldDischargePort, "NLRTM"},
                     {FieldBay, "001"},
                     {FieldContainerId, "ABCU1234567"},
                     {FieldGroupType, "GP"}});
    HeaderSort sort;
    Grid list;

    // The expected order PIECE2, PIECE3, PIECE1 matches ascending bay: 001, 003, 005.
    const ListTitles titles = FillBreakBulkList(store, ChoosePort("_All ports"), sort, list);
    EXPECT_EQ(ListColumn(list, 2), (Texts{"PIECE2", "PIECE3", "PIECE1"}));
    EXPECT_EQ(titles.caption, "Break bulk list - 3 items");
    EXPECT_EQ(titles.printTitle, "Break Bulk List - 3 items,   Discharge port: _All ports");

    // The same grid and sort are filled again, so this run must replace the three earlier body
    // rows with two. The port choice text carries a bracketed name after the code.
    FillBreakBulkList(store, ChoosePort("NLRTM [Rotterdam]"), sort, list);
    EXPECT_EQ(ListRow(list, 0),
              (Texts{"Bay", "Slot", "Bulk Reference", "Size", "POL", "POD", "Carrier", "Weight",
                     "Lenght", "Width", "Height", "Description"}));
    EXPECT_EQ(ListWidths(list),
              (std::vector<int>{540, 825, 1320, 555, 720, 720, 675, 675, 900, 900, 900, 2370}));
    EXPECT_EQ(ListColumn(list, 2), (Texts{"PIECE3", "PIECE1"}));
    // Weight 45260 shows as 45.3, i.e. 45260 / 1000 = 45.26 rounded to one decimal. Over-size aft,
    // front and over-height fill the Lenght, Width and Height columns in that order. Row 2 is
    // PIECE1 because PIECE3, in bay 003, takes row 1.
    EXPECT_EQ(ListRow(list, 2), (Texts{"005", "0050182", "PIECE1", "40", "DEHAM", "NLRTM", "MSK",
                                       "45.3", "1200", "300", "250", "Transformer"}));
}

}  // namespace
}  // namespace quaymark::test
