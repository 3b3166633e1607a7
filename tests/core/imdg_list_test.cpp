/*
 * Checks FillImdgList, which picks the units whose IMDG class is filled for a port choice. It
 * writes one grid row per unit, sorted by the HeaderSort column, and returns counts and titles.
 * The fixture stores five units: D has no class and is never listed, B has a class but no UN
 * number, and C's class 10 is not a known class. IsKnownImdgClass is checked on its own, and
 * ImdgListTitles is checked after a header click changes the sort.
 */
#include "reports/imdg_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

// Bays 001 to 007 fix the order by bay as B, A, C, E.
class ImdgListTest : public ::testing::Test {
  protected:
    ImdgListTest() {
        AddCargo(store,
                 {{FieldDischargePort, "NLRTM"},
                  {FieldBay, "003"},
                  {FieldSlot, "0030182"},
                  {FieldContainerId, "A"},
                  {FieldSize, "20"},
                  {FieldLoadPort, "DEHAM"},
                  {FieldWeight, "12345"},
                  {FieldCarrier, "MSK"},
                  {FieldClass, "3"}},
                 {{DgImdgPage, "3245"},
                  {DgUnNumber, "1203"},
                  {DgFlashPoint, "-23"},
                  {DgFlashPointUnit, "CEL"},
                  {DgPackingGroup, "II"},
                  {DgEmsNumber, "F-E"},
                  {DgMfagNumber, "310"},
                  {DgLabel1, "3"},
                  {DgLabel2, "6.1"}});
        AddCargo(store, {{FieldDischargePort, "SGSIN"},
                         {FieldBay, "001"},
                         {FieldContainerId, "B"},
                         {FieldClass, "1.4S"}});
        AddCargo(store,
                 {{FieldDischargePort, "NLRTM"},
                  {FieldBay, "005"},
                  {FieldContainerId, "C"},
                  {FieldClass, "10"}},
                 {{DgUnNumber, "9999"}});
        AddCargo(store, {{FieldDischargePort, "DEHAM"}, {FieldBay, "001"}, {FieldContainerId, "D"}},
                 {{DgUnNumber, "1203"}});
        AddCargo(store,
                 {{FieldDischargePort, "SGSIN"},
                  {FieldBay, "007"},
                  {FieldContainerId, "E"},
                  {FieldClass, "2.1"}},
                 {{DgUnNumber, "1950"}, {DgLabel3, "8"}});
    }

    CargoStore store;
    // Starts sorted by Bay, the column the titles name until a click changes it.
    HeaderSort sort;
    Grid list;
};

// Not with every port lists every port, since Not needs a single port to leave out. For NLRTM the
// list holds A and C and counts C as unidentified. For not NLRTM it holds B and E and counts B as
// lacking a UN number; D stays out of both lists because it has no class.
TEST_F(ImdgListTest, SelectsClassedContainersByPortAndNotWithTheirCounts) {
    struct Case {
        std::string_view port;
        bool notPort;
        Texts ids;
        int withoutUnNumber;
        int unidentifiedClass;
    };
    const Case cases[] = {
        {"_All ports", false, {"B", "A", "C", "E"}, 1, 1},
        {"_All ports", true, {"B", "A", "C", "E"}, 1, 1},  // Not needs a single port
        {"NLRTM [Rotterdam]", false, {"A", "C"}, 0, 1},
        {"NLRTM [Rotterdam]", true, {"B", "E"}, 1, 0},
        {"XXABC [XXABC]", false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        const ImdgList result = FillImdgList(store, ChoosePort(c.port, c.notPort), sort, list);
        EXPECT_EQ(ListColumn(list, 2), c.ids) << c.port << c.notPort;
        EXPECT_EQ(result.withoutUnNumber, c.withoutUnNumber) << c.port << c.notPort;
        EXPECT_EQ(result.unidentifiedClass, c.unidentifiedClass) << c.port << c.notPort;
    }
}

// 1.40 and 3.0 match 1.4 and 3 by value, and 1.4S is also known. Neither 10 nor 6.3 is a known
// class, nor is X.
TEST_F(ImdgListTest, ClassesAreComparedAsNumbers) {
    struct Case {
        std::string_view imdgClass;
        bool known;
    };
    const Case cases[] = {{"1.4S", true}, {"1.40", true}, {"3", true},    {"3.0", true},
                          {"9", true},    {"10", false},  {"6.3", false}, {"X", false}};
    for (const Case& c : cases) EXPECT_EQ(IsKnownImdgClass(c.imdgClass), c.known) << c.imdgClass;
}

// The grid has 16 columns. Weight is shown in tonnes to one decimal, so 12345 gives 12.3 and a
// missing weight gives 0.0. The flash point is joined to its unit and the labels are joined by
// commas.
TEST_F(ImdgListTest, HeaderWidthsAndCells) {
    FillImdgList(store, ChoosePort("NLRTM [Rotterdam]", false), sort, list);
    EXPECT_EQ(ListRow(list, 0), (Texts{"Bay", "Slot", "Container Id", "Size", "POL", "POD",
                                       "Weight", "Carrier", "Class", "UN No", "Page", "Flash",
                                       "Pak Group", "Emrg Schdl", "MFAG", "Labels"}));
    EXPECT_EQ(ListWidths(list), (std::vector<int>{540, 825, 1320, 555, 720, 720, 675, 675, 585, 615,
                                                  615, 705, 870, 870, 510, 900}));
    EXPECT_EQ(ListRow(list, 1),
              (Texts{"003", "0030182", "A", "20", "DEHAM", "NLRTM", "12.3", "MSK", "3", "1203",
                     "3245", "-23CEL", "II", "F-E", "310", "3,6.1"}));
    // Row data holds the unit's number counting from one; A was the first unit added.
    EXPECT_EQ(list.RowData(1), 1);
    FillImdgList(store, ChoosePort("SGSIN [Singapore]", false), sort, list);
    EXPECT_EQ(ListColumn(list, 15), (Texts{"", ",8"}));  // labels 1 and 2 empty
    EXPECT_EQ(ListColumn(list, 6), (Texts{"0.0", "0.0"}));
}

TEST_F(ImdgListTest, TitlesNameThePortChoiceAndSortColumn) {
    struct Case {
        std::string_view port;
        bool notPort;
        std::string caption;
        std::string printTitle;
    };
    // Units counts the listed rows. A single port gives a discharge list, and Not with a port
    // gives a transit list.
    const Case cases[] = {
        {"_All ports", false, "IMDG list - 4 items",
         "IMDG cargo list - 4, Units,   _All ports; Sorted by: Bay"},
        {"NLRTM [Rotterdam]", false, "IMDG list - 2 items",
         "IMDG cargo list - 2, Units,   Discharge list - DG for discharge in NLRTM [Rotterdam]; "
         "Sorted by: Bay"},
        {"NLRTM [Rotterdam]", true, "IMDG list - 2 items",
         "IMDG cargo list - 2, Units,   Transit list - all ports of dicharge except "
         "NLRTM [Rotterdam]; Sorted by: Bay"},
    };
    for (const Case& c : cases) {
        const ImdgList result = FillImdgList(store, ChoosePort(c.port, c.notPort), sort, list);
        EXPECT_EQ(result.titles.printTitle, c.printTitle);
        EXPECT_EQ(result.titles.caption, c.caption);
    }
    // Clicking column 9 sorts by UN No, and ImdgListTitles names the new sort without refilling
    // the list.
    sort.Click(list, 9);
    EXPECT_EQ(ImdgListTitles(list, sort, ChoosePort("NLRTM [Rotterdam]", true)).printTitle,
              "IMDG cargo list - 2, Units,   Transit list - all ports of dicharge except "
              "NLRTM [Rotterdam]; Sorted by: UN No");
}

}  // namespace
}  // namespace quaymark::test
