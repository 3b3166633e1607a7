/*
 * Tests the transversal weight and moment statistics. BuildRowOrder lays the rows across the ship
 * from port to starboard. TransversalWeights sets up three grids, and Compute fills the weight
 * grid in tonnes and the moment grid in tonne metres per bay. Compute also returns the
 * HeelingResult that names the heavier side. ComputeList divides that heeling moment by
 * displacement and GM to fill the list grid. ComputeAll keeps the needed order: SetUpGrids, then
 * Compute, on one TransversalWeights over the store.
 */
#include "statistics/transversal_weights.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cargo_list_fixture.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

// Each box carries only bay, row, weight in kg and discharge port; pod matters only to the tests
// that choose a port.
void Add(CargoStore& store, std::string_view bay, std::string_view row, std::string_view weight,
         std::string_view pod = "NLRTM") {
    AddCargo(store,
             {{FieldBay, bay}, {FieldRow, row}, {FieldWeight, weight}, {FieldDischargePort, pod}});
}

struct Computed {
    Grid weights, moments, list;
    HeelingResult result;
};

// A default PortChoice counts boxes for every port.
Computed ComputeAll(const CargoStore& store, const PortChoice& ports = {}) {
    Computed computed;
    const TransversalWeights weights(store);
    weights.SetUpGrids(computed.weights, computed.moments, computed.list);
    computed.result = weights.Compute(ports, computed.weights, computed.moments);
    return computed;
}

TEST(TransversalWeightsTest, RowsRunFromPortToStarboardWithTheCentreRowBetween) {
    struct Case {
        std::vector<std::string_view> rows;
        Texts codes;
        bool centre;
    };
    // Both sides run out to the same width: the highest row fixes the top even code on port and
    // the top odd code on starboard, so 15 gives 16 and 15, and 24 gives 24 and 23. centreRow is
    // true only when a row 00 box is present.
    const std::vector<Case> cases = {
        {{"15", "01"},
         {"16", "14", "12", "10", "08", "06", "04", "02", "01", "03", "05", "07", "09", "11", "13",
          "15"},
         false},
        {{"00", "03"}, {"04", "02", "00", "01", "03"}, true},
        // Today's ships are 22 rows and more across: every row has its place.
        {{"21", "00"},
         {"22", "20", "18", "16", "14", "12", "10", "08", "06", "04", "02", "00",
          "01", "03", "05", "07", "09", "11", "13", "15", "17", "19", "21"},
         true},
        {{"24", "01"},
         {"24", "22", "20", "18", "16", "14", "12", "10", "08", "06", "04", "02",
          "01", "03", "05", "07", "09", "11", "13", "15", "17", "19", "21", "23"},
         false},
    };
    for (const Case& c : cases) {
        CargoStore store;
        for (std::string_view row : c.rows) Add(store, "01", row, "1000");
        const RowOrder order = BuildRowOrder(store);
        EXPECT_EQ(order.codes, c.codes);
        EXPECT_EQ(order.centreRow, c.centre);
    }
}

// Rows 21 and up were once left out as cargo "still on the pier": a heavy box
// in an outer port row then heeled the ship the wrong way.
TEST(TransversalWeightsTest, OuterRowsWeighInOnTheirOwnSide) {
    struct Case {
        std::string_view heavyRow;
        std::string side;
        std::string totalWeight;
    };
    const std::vector<Case> cases = {
        {"22", "<- To Port", "50.0"},
        {"21", "To Stbd ->", "50.0"},
        {"02", "<- To Port", "50.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heavyRow);
        CargoStore store;
        Add(store, "01", "01", "20000");
        Add(store, "01", "00", "5000");
        Add(store, "03", c.heavyRow, "25000");
        const Computed computed = ComputeAll(store);
        EXPECT_EQ(computed.result.SideText(), c.side);
        const Grid& w = computed.weights;
        // The bottom-right cell is the grand total in tonnes: 20 + 5 + 25 = 50.0.
        EXPECT_EQ(w.TextMatrix(w.Rows() - 1, w.Cols() - 1), c.totalWeight);
        // The heavy box stands in its own row's column.
        const Texts head = ListRow(w, 0);
        const auto col =
            std::find(head.begin(), head.end(), std::string(c.heavyRow)) - head.begin();
        // Grid row 2 is bay 03, the second bay after bay 01.
        EXPECT_EQ(w.TextMatrix(2, static_cast<int>(col)), "25.0");
    }
    // Row 22, 12 rows out from the centre row: 25 000 kg x (12 x 2.4425 - 1.2) m.
    CargoStore store;
    Add(store, "01", "00", "1000");
    Add(store, "01", "22", "25000");
    EXPECT_EQ(ComputeAll(store).result.portTotal, 702750);
}

TEST(TransversalWeightsTest, LeverArmsGrowByRowWidthFromTheCentreLine) {
    CargoStore plain;
    Add(plain, "01", "03", "1");
    const RowOrder withoutCentre = BuildRowOrder(plain);  // 04 02 01 03
    // The index counts grid columns, with 1 the outermost port row, and port arms are negative.
    // Without a centre row the innermost rows 02 and 01 sit 2.4425 - 1.2 = 1.2425 m out, and each
    // row beyond adds 2.4425 m.
    EXPECT_DOUBLE_EQ(RowLeverArm(withoutCentre, 1), -(2 * 2.4425 - 1.2));
    EXPECT_DOUBLE_EQ(RowLeverArm(withoutCentre, 2), -(2.4425 - 1.2));
    EXPECT_DOUBLE_EQ(RowLeverArm(withoutCentre, 3), 2.4425 - 1.2);
    EXPECT_DOUBLE_EQ(RowLeverArm(withoutCentre, 4), 2 * 2.4425 - 1.2);

    CargoStore centred;
    Add(centred, "01", "03", "1");
    Add(centred, "01", "00", "1");
    const RowOrder withCentre = BuildRowOrder(centred);  // 04 02 00 01 03
    // With row 00 in the middle, rows 02 and 01 are two row widths out less 1.2: 2 x 2.4425 - 1.2
    // = 3.685 m. Row 00 has no arm.
    EXPECT_DOUBLE_EQ(RowLeverArm(withCentre, 2), -3.685);
    EXPECT_DOUBLE_EQ(RowLeverArm(withCentre, 3), 0);
    EXPECT_DOUBLE_EQ(RowLeverArm(withCentre, 4), 3.685);
}

TEST(TransversalWeightsTest, OneBoxInRowOneHeelsToStarboard) {
    CargoStore store;
    Add(store, "01", "01", "30000");
    const Computed c = ComputeAll(store);
    // Row 02 gets a column although it is empty, as the partner of row 01. Empty weight cells stay
    // blank, while the moment grid writes 0.0.
    EXPECT_EQ(ListRow(c.weights, 0), (Texts{"Bay/Row", "02", "01", "Total"}));
    EXPECT_EQ(ListRow(c.weights, 1), (Texts{"01", "", "30.0", "30.0"}));
    EXPECT_EQ(ListRow(c.weights, 2), (Texts{"Totals", "", "30.0", "30.0"}));
    // 30 000 kg x 1.2425 m.
    EXPECT_EQ(ListRow(c.moments, 1), (Texts{"01", "0.0", "37.3"}));
    EXPECT_EQ(ListRow(c.moments, 2), (Texts{"Total", "0.0", "37.3"}));
    // The Diff row holds the difference under the heavier side only.
    EXPECT_EQ(ListRow(c.moments, 3), (Texts{"Diff", "", "37.3"}));
    // Totals are kept in kg m; the grids show them divided by 1000 with one decimal.
    EXPECT_EQ(c.result.starboardTotal, 37275);
    EXPECT_FALSE(c.result.toPort);
    EXPECT_EQ(c.result.SideText(), "To Stbd ->");
}

TEST(TransversalWeightsTest, WithACentreRowRowOneHasTheLongerArmAndRowZeroNone) {
    CargoStore store;
    Add(store, "01", "01", "20000");
    Add(store, "03", "00", "5000");
    Add(store, "03", "02", "30000");
    const Computed c = ComputeAll(store);
    EXPECT_EQ(ListRow(c.weights, 0), (Texts{"Bay/Row", "02", "00", "01", "Total"}));
    EXPECT_EQ(ListRow(c.weights, 3), (Texts{"Totals", "30.0", "5.0", "20.0", "55.0"}));
    EXPECT_EQ(ListRow(c.moments, 1), (Texts{"01", "0.0", "73.7"}));
    // 30 000 kg x 3.685 m to port; the row 00 box adds nothing.
    EXPECT_EQ(ListRow(c.moments, 2), (Texts{"03", "110.6", "0.0"}));
    // 110.6 - 73.7 = 36.9 t m, written under port because port is heavier.
    EXPECT_EQ(ListRow(c.moments, 4), (Texts{"Diff", "36.9", ""}));
    EXPECT_TRUE(c.result.toPort);
    EXPECT_EQ(c.result.SideText(), "<- To Port");
}

TEST(TransversalWeightsTest, CellsRoundHalvesToEvenAfterEachAddition) {
    CargoStore store;
    // 9999.5 -> 10 000, then 19 999.5 -> 20 000: 24 850 kg m, shown as 24.9;
    // the plain sum of 19 999 kg would give 24 848.8, shown as 24.8.
    Add(store, "01", "01", "9999.5");
    Add(store, "01", "01", "9999.5");
    const Computed c = ComputeAll(store);
    EXPECT_EQ(c.moments.TextMatrix(1, 2), "24.9");
    // 20 000 kg x 1.2425 m = 24 850 kg m.
    EXPECT_EQ(c.result.starboardTotal, 24850);
}

TEST(TransversalWeightsTest, PortChoiceAndRowCodesDecideWhichBoxesCount) {
    CargoStore store;
    Add(store, "01", "01", "1000", "NLRTM");
    Add(store, "01", "02", "2000", "SGSIN");
    Add(store, "01", "22", "4000", "NLRTM");
    Add(store, "01", "X1", "8000", "NLRTM");
    struct Case {
        PortChoice ports;
        std::string total;
    };
    // Box X1 has no numeric row and never counts, while row 22 does. All ports give 1 + 2 + 4 =
    // 7.0 t, NLRTM alone gives 1 + 4 = 5.0, and all but NLRTM gives 2.0. A port with no boxes
    // leaves the total cell empty.
    const std::vector<Case> cases = {{{}, "7.0"},
                                     {ChoosePort("NLRTM [Rotterdam]"), "5.0"},
                                     {ChoosePort("NLRTM [Rotterdam]", true), "2.0"},
                                     {ChoosePort("USNYC [New York]"), ""}};
    for (const Case& c : cases) {
        const Computed computed = ComputeAll(store, c.ports);
        const Grid& w = computed.weights;
        // With one bay, grid row 2 is the Totals row.
        EXPECT_EQ(w.TextMatrix(2, w.Cols() - 1), c.total);
    }
}

TEST(TransversalWeightsTest, ListAnglesFollowTheHeelingMomentOverDisplacementAndGm) {
    CargoStore store;
    Add(store, "01", "01", "30000");
    Computed c = ComputeAll(store);
    // Column 0 of the list grid runs through GM values from 0.1 m up to 2.0 m.
    EXPECT_EQ(ListColumn(c.list, 0).front(), "0.1");
    EXPECT_EQ(ListColumn(c.list, 0).back(), "2.0");
    // Displacement 37.275 t equals the heeling moment: 45 degrees at GM 1.0,
    // arctan 2 at GM 0.5.
    const ListResult result =
        ComputeList(c.weights, {"7.275", "", ""}, c.result.heelingMoment, c.list);
    EXPECT_TRUE(result.computed);
    EXPECT_EQ(result.cargo, "30");
    EXPECT_EQ(result.displacement, "37.3");
    EXPECT_EQ(c.list.TextMatrix(10, 1), "45.0\xB0");
    EXPECT_EQ(c.list.TextMatrix(5, 1), "63.4\xB0");

    // Nothing to divide by: the list column stays as it was.
    CargoStore none;
    Computed empty = ComputeAll(none);
    const ListResult zero = ComputeList(empty.weights, {"", "", ""}, 0, empty.list);
    EXPECT_FALSE(zero.computed);
    // The displacement text is still filled when no angle is computed.
    EXPECT_EQ(zero.displacement, "0.0");
    EXPECT_EQ(empty.list.TextMatrix(10, 1), "");
}

TEST(TransversalWeightsTest, TitlesNameThePortChoice) {
    // The three wordings are: all ports quoted plainly, one port after "for port", and notPort as
    // every other port. The moments title follows the same pattern under its own heading.
    EXPECT_EQ(TransversalWeightsTitle(ChoosePort("_All ports")),
              "Transversal cargo weight distribution by bay: - _All ports");
    EXPECT_EQ(TransversalWeightsTitle(ChoosePort("NLRTM [Rotterdam]")),
              "Transversal cargo weight distribution by bay: - for port  NLRTM [Rotterdam]");
    EXPECT_EQ(TransversalMomentsTitle(ChoosePort("NLRTM [Rotterdam]", true)),
              "Transversal cargo moments: - all ports of dicharge except NLRTM [Rotterdam]");
}

}  // namespace
}  // namespace quaymark::test
