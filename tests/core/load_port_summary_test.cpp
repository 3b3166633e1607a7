/*
 * Tests the loading summary, which groups cargo by discharge port and operator. For each group it
 * counts units and tonnage in 20' and 40' full and empty columns, plus total units, slots and
 * weight. Each port group ends in a subtotal row. A grand Total row then follows, and after it one
 * total row per operator across all ports. Summarise builds a summary over a store, sets the grid
 * up and refreshes it through a load-port choice, the order every test here uses.
 */
#include "statistics/load_port_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

// Adds one unit; loaded "MT" puts it in the empty columns, and weight is in kilograms.
void Add(CargoStore& store, std::string_view pod, std::string_view carrier, std::string_view pol,
         std::string_view size, std::string_view loaded, std::string_view weight) {
    AddCargo(store, {{FieldDischargePort, pod},
                     {FieldCarrier, carrier},
                     {FieldLoadPort, pol},
                     {FieldSize, size},
                     {FieldLoaded, loaded},
                     {FieldWeight, weight}});
}

Grid Summarise(const CargoStore& store, const PortChoice& ports = {}) {
    const LoadPortSummary summary(store);
    Grid grid;
    summary.SetUpGrid(grid);
    summary.Refresh(ports, grid);
    return grid;
}

TEST(LoadPortSummaryTest, OnePortAndOneOperatorGiveFourRowsUnderTheHeads) {
    CargoStore store;
    Add(store, "NLRTM", "MSK", "DEHAM", "20", "", "10000");
    const Grid grid = Summarise(store);
    ASSERT_EQ(grid.Rows(), 6);
    EXPECT_EQ(ListRow(grid, 0), (Texts{"POD", "Operator", "20F", "20F", "20E", "20E", "40F", "40F",
                                       "40E", "40E", "Total", "Total", "Total"}));
    EXPECT_EQ(ListRow(grid, 1),
              (Texts{"POD", "Operator", "Cntr", "Weight", "Cntr", "Weight", "Cntr", "Weight",
                     "Cntr", "Weight", "Cntr", "Slots", "Weight"}));
    // One full 20' unit of 10 t: one in 20F with 10.0 beside it, and one unit, one slot and 10.0
    // in the totals.
    const Texts counted{"1", "10.0", "", "", "", "", "", "", "1", "1", "10.0"};
    auto row = [&](const char* pod, const char* label) {
        Texts texts{pod, label};
        texts.insert(texts.end(), counted.begin(), counted.end());
        return texts;
    };
    EXPECT_EQ(ListRow(grid, 2), row("NLRTM", "MSK"));
    // The subtotal row, the Total row carrying the operator count, and the per-operator row all
    // repeat the same figures for a single unit.
    EXPECT_EQ(ListRow(grid, 3), row("NLRTM", "\xA7"));
    EXPECT_EQ(ListRow(grid, 4), row("Total", "1"));
    EXPECT_EQ(ListRow(grid, 5), row("Ops \xA7", "MSK"));
    EXPECT_EQ(grid.RowData(2), 0);
    // Row data tells rows apart: 0 for an operator row and -1 for the grand total. For a subtotal
    // it is 1000 plus the operator rows in its group, here and in the group test below.
    EXPECT_EQ(grid.RowData(3), 1001);
    EXPECT_EQ(grid.RowData(4), -1);
    // Colour marks the subtotal row's label, the Total row and the Total columns; a plain data
    // cell has none.
    EXPECT_EQ(grid.CellBackColor(3, 1), 0xC0E0FFu);
    EXPECT_EQ(grid.CellBackColor(4, 5), 0xFFFFC0u);
    EXPECT_EQ(grid.CellBackColor(2, 11), 0xFFFFC0u);
    EXPECT_FALSE(grid.CellBackColor(2, 5).has_value());
}

TEST(LoadPortSummaryTest, LengthsFullAndEmptyFallInTheirColumnsAndSlotsCountFortiesTwice) {
    CargoStore store;
    Add(store, "NLRTM", "MSK", "DEHAM", "40", "", "20000");
    Add(store, "NLRTM", "MSK", "DEHAM", "40", "", "10000");
    Add(store, "NLRTM", "MSK", "DEHAM", "20", "MT", "2000");
    Add(store, "NLRTM", "CMA", "DEHAM", "45", "", "30000");
    Add(store, "NLRTM", "CMA", "DEHAM", "40", "MT", "4000");
    const Grid grid = Summarise(store);
    // Within a port, operators come in code order, CMA before MSK. CMA's 45' full unit falls in
    // 40F and its 40' empty in 40E, so two units take 4 slots.
    EXPECT_EQ(ListRow(grid, 2),
              (Texts{"NLRTM", "CMA", "", "", "", "", "1", "30.0", "1", "4.0", "2", "4", "34.0"}));
    EXPECT_EQ(ListRow(grid, 3),
              (Texts{"NLRTM", "MSK", "", "", "1", "2.0", "2", "30.0", "", "", "3", "5", "32.0"}));
    // The subtotal adds both rows: 5 units, 9 slots and 66.0 t.
    EXPECT_EQ(ListRow(grid, 4), (Texts{"NLRTM", "\xA7", "", "", "1", "2.0", "3", "60.0", "1", "4.0",
                                       "5", "9", "66.0"}));
}

// A 45' box once stood in the 20' columns at one slot, so a plan's slots fell
// short of its TEU. Every length but 20' is a 40' here, as in the port
// summary, and slots are the port summary's TEU: break bulk takes none.
TEST(LoadPortSummaryTest, EveryLengthButTwentyFootIsAFortyAndSlotsAreTeu) {
    struct Case {
        std::string_view size;
        std::string_view group;
        std::string_view loaded;
        // The unit column expected to hold the one unit: 2 for 20F, 4 for 20E, 6 for 40F, 8 for
        // 40E.
        int cntrColumn;
        std::string slots;
    };
    // A unit with no size counts as a 40' as well, and Bulk still counts a unit in 40F but takes
    // no slot.
    const std::vector<Case> cases = {
        {"20", "GP", "", 2, "1"}, {"20", "GP", "MT", 4, "1"}, {"40", "GP", "", 6, "2"},
        {"45", "GP", "", 6, "2"}, {"45", "RF", "MT", 8, "2"}, {"", "GP", "", 6, "2"},
        {"", "Bulk", "", 6, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + "/" + std::string(c.group) + "/" +
                     std::string(c.loaded));
        CargoStore store;
        AddCargo(store, {{FieldDischargePort, "NLRTM"},
                         {FieldCarrier, "MSK"},
                         {FieldSize, c.size},
                         {FieldGroupType, c.group},
                         {FieldLoaded, c.loaded},
                         {FieldWeight, "1000"}});
        const Grid grid = Summarise(store);
        // Only the expected unit column holds "1"; the others stay blank.
        for (int col = 2; col <= 8; col += 2)
            EXPECT_EQ(grid.TextMatrix(2, col), col == c.cntrColumn ? "1" : "") << col;
        EXPECT_EQ(grid.TextMatrix(2, 11), c.slots);
        EXPECT_EQ(grid.TextMatrix(4, 11), c.slots);  // the grand total
        EXPECT_EQ(grid.TextMatrix(5, 11), c.slots);  // the operator's total
    }
}

class LoadPortGroupsTest : public ::testing::Test {
  protected:
    LoadPortGroupsTest() {
        // MSK has cargo for three ports; CMA for one, loaded elsewhere.
        Add(store, "USNYC", "MSK", "DEHAM", "20", "", "1000");
        Add(store, "NLRTM", "MSK", "DEHAM", "20", "", "2000");
        Add(store, "SGSIN", "MSK", "BEANR", "20", "", "4000");
        Add(store, "NLRTM", "CMA", "BEANR", "20", "", "8000");
    }
    CargoStore store;
};

TEST_F(LoadPortGroupsTest, GroupsEndInSubtotalsAndOperatorsTotalOverAllPorts) {
    const Grid grid = Summarise(store);
    // Ports come in code order with one subtotal row after each, followed by the grand Total and
    // the operator totals.
    EXPECT_EQ(ListColumn(grid, 0), (Texts{"NLRTM", "NLRTM", "NLRTM", "SGSIN", "SGSIN", "USNYC",
                                          "USNYC", "Total", "Ops \xA7", "Ops \xA7"}));
    EXPECT_EQ(ListColumn(grid, 1),
              (Texts{"CMA", "MSK", "\xA7", "MSK", "\xA7", "MSK", "\xA7", "2", "CMA", "MSK"}));
    // Operator totals add across ports: MSK is 1.0 + 2.0 + 4.0 = 7.0, and the grand total is 15.0.
    EXPECT_EQ(ListColumn(grid, 3),
              (Texts{"8.0", "2.0", "10.0", "4.0", "4.0", "1.0", "1.0", "15.0", "8.0", "7.0"}));
    // Row 4 is the NLRTM subtotal, over two operator rows.
    EXPECT_EQ(grid.RowData(4), 1002);
    EXPECT_EQ(grid.RowData(11), 1);
}

TEST_F(LoadPortGroupsTest, ALoadPortChoiceKeepsTheRowsOfGroupsWithNothingLeft) {
    struct Case {
        PortChoice ports;
        Texts weights;
        Texts slots;
    };
    // DEHAM alone keeps the two MSK units loaded there, and inverted the two BEANR units remain.
    // In both cases every group row stays, with blank weights and "0" slots where nothing passes.
    const std::vector<Case> cases = {
        {ChoosePort("DEHAM [Hamburg]", false),
         {"", "2.0", "2.0", "", "", "1.0", "1.0", "3.0", "", "3.0"},
         {"0", "1", "1", "0", "0", "1", "1", "2", "0", "2"}},
        {ChoosePort("DEHAM [Hamburg]", true),
         {"8.0", "", "8.0", "4.0", "4.0", "", "", "12.0", "8.0", "4.0"},
         {"1", "0", "1", "1", "1", "0", "0", "2", "1", "1"}},
    };
    for (const Case& c : cases) {
        const Grid grid = Summarise(store, c.ports);
        EXPECT_EQ(ListColumn(grid, 3), c.weights);
        EXPECT_EQ(ListColumn(grid, 11), c.slots);
    }
    // The CMA row has nothing loaded at DEHAM, yet its total weight reads "0.0" while its length
    // columns stay blank.
    const Grid none = Summarise(store, ChoosePort("DEHAM [Hamburg]"));
    EXPECT_EQ(none.TextMatrix(2, 12), "0.0");
}

TEST(LoadPortSummaryTest, TitleNamesTheLoadPortChoice) {
    // Each title names the choice: all load ports as given, one port as loaded only there, and an
    // inverted one as every other load port.
    EXPECT_EQ(LoadPortSummaryTitle(ChoosePort("_All Load ports")),
              "Loading Summary by Operator, criteria: - _All Load ports");
    EXPECT_EQ(LoadPortSummaryTitle(ChoosePort("DEHAM [Hamburg]")),
              "Loading Summary by Operator, criteria: - Loaded only at  DEHAM [Hamburg]");
    EXPECT_EQ(LoadPortSummaryTitle(ChoosePort("DEHAM [Hamburg]", true)),
              "Loading Summary by Operator, criteria: - All ports of Loading except DEHAM "
              "[Hamburg]");
}

}  // namespace
}  // namespace quaymark::test
