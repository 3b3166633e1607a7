/*
 * Checks that FillReeferList takes only the reefer boxes (group type "RF") from a CargoStore,
 * filtered by discharge port and ReeferStatus, and writes a header row, column widths and one row
 * per box into a Grid. The fixture fills one store with four reefers and one general-purpose box,
 * and each test refills the same Grid and HeaderSort. The titles returned by a fill, or rebuilt
 * later by ReeferListTitles, carry the item count, the port text, the sort column's header and the
 * filter's name.
 */
#include "reports/reefer_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

class ReeferListTest : public ::testing::Test {
  protected:
    // Sets up R1 as full with a temperature setting, R2 as full but "Dry reefer", R3 as empty with
    // a setting, and R4 as both empty and "Dry reefer". G1 is a "GP" box, so no reefer list may
    // ever show it.
    ReeferListTest() {
        // R1 is the only box with every list field and dangerous-goods temperature data, so the
        // cell-row check reads it; the trailing map holds the unit and the min/max range.
        AddCargo(store,
                 {{FieldDischargePort, "NLRTM"},
                  {FieldBay, "001"},
                  {FieldSlot, "0010182"},
                  {FieldContainerId, "R1"},
                  {FieldSize, "40"},
                  {FieldLoadPort, "DEHAM"},
                  {FieldWeight, "27560"},
                  {FieldCarrier, "MSK"},
                  {FieldGroupType, "RF"},
                  {FieldSetting, "-18:CEL"},
                  {FieldLoaded, "Full"},
                  {FieldCommodity, "Fish"}},
                 {{DgTempUnit, "CEL"}, {DgTempMinimum, "-20"}, {DgTempMaximum, "-15"}});
        // A "Dry reefer" setting on a full box puts R2 in the Dry list only.
        AddCargo(store, {{FieldDischargePort, "NLRTM"},
                         {FieldBay, "003"},
                         {FieldContainerId, "R2"},
                         {FieldGroupType, "RF"},
                         {FieldSetting, "Dry reefer"},
                         {FieldLoaded, "Full"}});
        AddCargo(store, {{FieldDischargePort, "SGSIN"},
                         {FieldBay, "005"},
                         {FieldContainerId, "R3"},
                         {FieldGroupType, "RF"},
                         {FieldSetting, "+05:CEL"},
                         {FieldLoaded, "MT"}});
        // R4 is both empty ("MT") and dry, so it must show under both the Dry and the Empty
        // filters.
        AddCargo(store, {{FieldDischargePort, "SGSIN"},
                         {FieldBay, "007"},
                         {FieldContainerId, "R4"},
                         {FieldGroupType, "RF"},
                         {FieldSetting, "Dry reefer"},
                         {FieldLoaded, "MT"}});
        // Same port as R1 and R2 but not "RF", so the NLRTM/All case still expects only two ids.
        AddCargo(store, {{FieldDischargePort, "NLRTM"},
                         {FieldBay, "009"},
                         {FieldContainerId, "G1"},
                         {FieldGroupType, "GP"},
                         {FieldLoaded, "Full"}});
    }

    CargoStore store;
    // The sort state outlives a fill, so a header click changes both the row order and the "Sorted
    // by" text in the titles.
    HeaderSort sort;
    Grid list;
};

TEST_F(ReeferListTest, StatusAndPortSelectTheReefers) {
    struct Case {
        std::string_view port;
        ReeferStatus status;
        Texts ids;
    };
    // A port is chosen by its display text; "_All ports" disables the port filter, and a code not
    // in the store yields an empty list rather than an error.
    const Case cases[] = {
        {"_All ports", ReeferStatus::All, {"R1", "R2", "R3", "R4"}},
        // Live: neither empty nor a reefer box used as a dry one.
        {"_All ports", ReeferStatus::Live, {"R1"}},
        {"_All ports", ReeferStatus::Dry, {"R2", "R4"}},
        {"_All ports", ReeferStatus::Empty, {"R3", "R4"}},
        {"NLRTM [Rotterdam]", ReeferStatus::All, {"R1", "R2"}},
        {"SGSIN [Singapore]", ReeferStatus::Dry, {"R4"}},
        {"XXABC [XXABC]", ReeferStatus::All, {}},
    };
    for (const Case& c : cases) {
        // The same Grid is refilled on every pass, so an exact match of the ids shows each fill
        // replaces the rows of the one before it.
        FillReeferList(store, ChoosePort(c.port), c.status, sort, list);
        // Column 2 is the "Container Id" column; data rows start below the header row.
        EXPECT_EQ(ListColumn(list, 2), c.ids) << c.port << ReeferStatusText(c.status);
    }
}

TEST_F(ReeferListTest, HeaderWidthsCellsAndTitles) {
    const ListTitles titles =
        FillReeferList(store, ChoosePort("_All ports"), ReeferStatus::Live, sort, list);
    EXPECT_EQ(ListRow(list, 0),
              (Texts{"Bay", "Slot", "Container Id", "Size", "POL", "POD", "Weight", "Carrier",
                     "Setting", "Unit", "Min Range", "Max Range", "Comodity"}));
    // One width for each of the thirteen header columns, in the same order.
    EXPECT_EQ(ListWidths(list), (std::vector<int>{540, 825, 1320, 555, 720, 720, 675, 675, 900, 585,
                                                  915, 915, 1695}));
    // Weight 27560 is shown as 27.6: divided by 1000, rounded to one decimal place.
    EXPECT_EQ(ListRow(list, 1), (Texts{"001", "0010182", "R1", "40", "DEHAM", "NLRTM", "27.6",
                                       "MSK", "-18:CEL", "CEL", "-20", "-15", "Fish"}));
    EXPECT_EQ(titles.caption, "Reefer list - 1 items");
    // The count, port text, sort column (Bay by default) and filter name all come from the
    // arguments of this fill.
    EXPECT_EQ(titles.printTitle,
              "Reefer List - 1, Units,   Discharge port: _All ports, Sorted by: Bay, Filter: Live "
              "Reefers");
    FillReeferList(store, ChoosePort("_All ports"), ReeferStatus::Empty, sort, list);
    // Clicking column 2 makes Container Id the sort column for the list and for the titles built
    // from it.
    sort.Click(list, 2);
    EXPECT_EQ(ListColumn(list, 2), (Texts{"R3", "R4"}));
    // Titles can be rebuilt without refilling: the count comes from the list, while the port and
    // status come from the arguments, which here differ from the fill's.
    EXPECT_EQ(ReeferListTitles(list, sort, ChoosePort("SGSIN [Singapore]"), ReeferStatus::Empty)
                  .printTitle,
              "Reefer List - 2, Units,   Discharge port: SGSIN [Singapore], Sorted by: Container "
              "Id, Filter: Empty Reefers");
}

}  // namespace
}  // namespace quaymark::test
