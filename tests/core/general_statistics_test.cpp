/*
 * Tests the port-pair statistics built from a cargo store. Each test fills a CargoStore through
 * Add and constructs GeneralStatistics from it. It then either reads a StatMatrix from Count or
 * lets FillGeneralGrid or FillTonnageSheet lay the figures into a Grid, which ListRow reads back
 * row by row. StatCriteria made by Showing pick the measure (units, TEU or weight) and the
 * selection. Its full, empty, live and dry flags, and Choose with an operator and owner, narrow
 * which containers count. The last test checks the title strings built from those same choices.
 */
#include "statistics/general_statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cargo_list_fixture.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

// One container's fields as test text. Only the four leading fields must be given and every later
// one defaults to empty, so a case lists fields up to the last one it needs, padding with ""
// before it.
struct Box {
    std::string_view pol, pod, size, weight, loaded = "", group = "", setting = "", height = "",
                                             imdgClass = "", carrier = "", id = "";
};

// Passes all eleven fields to AddCargo, empty ones included, each keyed by the store's field
// constant.
void Add(CargoStore& store, const Box& box) {
    AddCargo(store, {{FieldLoadPort, box.pol},
                     {FieldDischargePort, box.pod},
                     {FieldSize, box.size},
                     {FieldWeight, box.weight},
                     {FieldLoaded, box.loaded},
                     {FieldGroupType, box.group},
                     {FieldSetting, box.setting},
                     {FieldHeight, box.height},
                     {FieldClass, box.imdgClass},
                     {FieldCarrier, box.carrier},
                     {FieldContainerId, box.id}});
}

// Only display and selection are set; the full, empty, live and dry flags keep StatCriteria's
// defaults. The matrix test below counts the MT box among its units, so those defaults take full
// and empty containers alike.
StatCriteria Showing(StatDisplay display, StatSelection selection = StatSelection::All) {
    StatCriteria criteria;
    criteria.display = display;
    criteria.selection = selection;
    return criteria;
}

// A single DEHAM to SGSIN box of 12345 kg gives a header row, one body row and a total row, each
// with a total column. Weight shows in tonnes with one decimal, so 12345 reads 12.3. Only the
// total cells carry a back colour; the body cell has none.
TEST(GeneralStatisticsTest, OnePortPairGivesAThreeByThreeGridWithEqualTotals) {
    CargoStore store;
    Add(store, {"DEHAM", "SGSIN", "20", "12345"});
    const GeneralStatistics statistics(store);
    Grid grid;
    statistics.FillGeneralGrid(grid, Showing(StatDisplay::Weight));
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(ListRow(grid, 0), (Texts{"POL/POD", "SGSIN", "Total"}));
    EXPECT_EQ(ListRow(grid, 1), (Texts{"DEHAM", "12.3", "12.3"}));
    EXPECT_EQ(ListRow(grid, 2), (Texts{"Total", "12.3", "12.3"}));
    EXPECT_EQ(grid.ColWidth(1), 735);
    EXPECT_EQ(grid.RowHeight(2), 360);
    EXPECT_EQ(grid.CellBackColor(2, 1), 0xFFFFC0u);
    EXPECT_EQ(grid.CellBackColor(1, 2), 0xFFFFC0u);
    EXPECT_FALSE(grid.CellBackColor(1, 1).has_value());
}

// Two loading ports by three discharge ports: the body, the row and column
// totals and the grand total by units, TEU and weight.
TEST(GeneralStatisticsTest, MatrixCountsUnitsTeuAndTonnesPerPortPair) {
    CargoStore store;
    Add(store, {"DEHAM", "NLRTM", "20", "10000"});
    Add(store, {"DEHAM", "NLRTM", "45", "20000"});
    Add(store, {"DEHAM", "SGSIN", "40", "5000", "MT"});
    // An empty length, a negative weight and, on the next line, a weight that is not a number test
    // what reaches the TEU and weight sums.
    Add(store, {"BEANR", "USNYC", "", "-300"});
    Add(store, {"BEANR", "SGSIN", "30", "abc"});
    const GeneralStatistics statistics(store);
    // Ports come out sorted: BEANR precedes DEHAM although DEHAM was added first. Discharge ports
    // give the grid's columns and loading ports its rows.
    EXPECT_EQ(statistics.DischargePorts(), (Texts{"NLRTM", "SGSIN", "USNYC"}));
    EXPECT_EQ(statistics.LoadPorts(), (Texts{"BEANR", "DEHAM"}));
    struct Case {
        StatDisplay display;
        Texts beanr, deham, total;
    };
    // The grand weight total 34.7 is 35.0 less the -300 kg of the BEANR to USNYC box, so a
    // negative weight still enters the sums; only cells at 0 or below show empty. The SGSIN column
    // total of 5.0 shows that "abc" adds nothing.
    const std::vector<Case> cases = {
        {StatDisplay::Units,
         {"BEANR", "", "1", "1", "2"},
         {"DEHAM", "2", "1", "", "3"},
         {"Total", "2", "2", "1", "5"}},
        // 45', 30' and even an empty length count 2 TEU.
        {StatDisplay::Teus,
         {"BEANR", "", "2", "2", "4"},
         {"DEHAM", "3", "2", "", "5"},
         {"Total", "3", "4", "2", "9"}},
        // A cell whose weights sum to 0 or less stays empty.
        {StatDisplay::Weight,
         {"BEANR", "", "", "", ""},
         {"DEHAM", "30.0", "5.0", "", "35.0"},
         {"Total", "30.0", "5.0", "", "34.7"}},
    };
    // One grid is reused for all three displays, so each FillGeneralGrid call must replace the
    // rows the previous one wrote.
    Grid grid;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.display));
        statistics.FillGeneralGrid(grid, Showing(c.display));
        EXPECT_EQ(ListRow(grid, 1), c.beanr);
        EXPECT_EQ(ListRow(grid, 2), c.deham);
        EXPECT_EQ(ListRow(grid, 3), c.total);
    }
}

TEST(GeneralStatisticsTest, WeightsRoundToWholeKilogramsHalvesToEvenAfterEachAddition) {
    CargoStore store;
    // 0.5 + 0.5 rounds to 0 each time: an empty cell, where a plain sum is 1 kg.
    Add(store, {"DEHAM", "NLRTM", "20", "0.5"});
    Add(store, {"DEHAM", "NLRTM", "20", "0.5"});
    // 1.5 -> 2, 2 + 1.5 = 3.5 -> 4.
    Add(store, {"DEHAM", "SGSIN", "20", "1.5"});
    Add(store, {"DEHAM", "SGSIN", "20", "1.5"});
    const GeneralStatistics statistics(store);
    const StatMatrix matrix = statistics.Count(Showing(StatDisplay::Weight));
    // At takes the discharge port first and the loading port second, both counted from 1, with the
    // index past the last port holding the totals. At(3, 2) is therefore the grand total: 0 from
    // NLRTM plus 4 from SGSIN.
    EXPECT_EQ(matrix.At(1, 1), 0);
    EXPECT_EQ(matrix.At(2, 1), 4);
    EXPECT_EQ(matrix.At(3, 2), 4);
}

TEST(GeneralStatisticsTest, SelectionAndFullEmptyFlagsChooseWhatCounts) {
    CargoStore store;
    // All nine boxes share one port pair, so At(2, 2), the grand total, is the whole count for
    // each case. Seven are full and two are MT.
    Add(store, {"P", "D", "20", "1000"});
    Add(store, {"P", "D", "40", "1000"});
    Add(store, {"P", "D", "45", "1000", "MT"});
    Add(store, {"P", "D", "40", "1000", "", "", "", "OOG"});
    Add(store, {"P", "D", "20", "1000", "", "", "", "", "3"});
    Add(store, {"P", "D", "40", "1000", "", "RF", "Dry reefer"});
    Add(store, {"P", "D", "40", "1000", "", "RF", "-20.0 CEL"});
    Add(store, {"P", "D", "40", "1000", "", "RF", ""});
    Add(store, {"P", "D", "20", "1000", "MT", "RF", ""});
    const GeneralStatistics statistics(store);
    struct Case {
        StatSelection selection;
        bool full, empty, live, dry;
        long long units;
    };
    const std::vector<Case> cases = {
        {StatSelection::All, true, true, true, true, 9},
        {StatSelection::All, true, false, true, true, 7},
        {StatSelection::All, false, true, true, true, 2},
        {StatSelection::All, false, false, true, true, 0},
        {StatSelection::Twenty, true, true, true, true, 3},
        {StatSelection::Forty, true, true, true, true, 5},
        {StatSelection::FortyFive, true, true, true, true, 1},
        {StatSelection::Oog, true, true, true, true, 1},
        {StatSelection::Class, true, true, true, true, 1},
        // Dry compares without case; a full reefer without setting never counts.
        {StatSelection::Reefers, true, true, true, true, 3},
        {StatSelection::Reefers, true, false, false, true, 1},
        {StatSelection::Reefers, true, false, true, false, 1},
        // An empty reefer counts with Empty whatever Live and Dry say.
        {StatSelection::Reefers, true, true, false, false, 1},
    };
    // Twenty counts three boxes and Forty five, so in this selection a 45' box counts only under
    // FortyFive, not with the forties.
    for (const Case& c : cases) {
        SCOPED_TRACE(StatSelectionCaption(c.selection));
        StatCriteria criteria = Showing(StatDisplay::Units, c.selection);
        criteria.full = c.full;
        criteria.empty = c.empty;
        criteria.live = c.live;
        criteria.dry = c.dry;
        EXPECT_EQ(statistics.Count(criteria).At(2, 2), c.units);
    }
}

TEST(GeneralStatisticsTest, OperatorAndOwnerChoiceNarrowTheCount) {
    CargoStore store;
    // Carrier acts as the operator and the container id's start as the owner. A choice filters on
    // both, and a nullopt side is left open.
    Add(store, {"P", "D", "20", "1", "", "", "", "", "", "MSK", "MSKU1234565"});
    Add(store, {"P", "D", "20", "1", "", "", "", "", "", "MSK", "TGHU1234565"});
    Add(store, {"P", "D", "20", "1", "", "", "", "", "", "CMA", "MSKU7654321"});
    GeneralStatistics statistics(store);
    const StatCriteria units = Showing(StatDisplay::Units);
    struct Case {
        CargoOwnerChoice choice;
        long long units;
    };
    const std::vector<Case> cases = {{{}, 3},
                                     {{"MSK", std::nullopt}, 2},
                                     {{std::nullopt, "MSKU"}, 2},
                                     {{"MSK", "MSKU"}, 1},
                                     {{"HLC", std::nullopt}, 0}};
    for (const Case& c : cases) {
        // Choose is called on the same object between counts, and each result matches that choice
        // alone, so a choice replaces the previous one rather than narrowing further.
        statistics.Choose(c.choice);
        EXPECT_EQ(statistics.Count(units).At(2, 2), c.units);
    }
}

TEST(GeneralStatisticsTest, TonnageSheetCountsTwentiesFortiesAndTonnesFullAndEmpty) {
    CargoStore store;
    Add(store, {"DEHAM", "NLRTM", "20", "10000"});
    Add(store, {"DEHAM", "NLRTM", "45", "20000"});
    Add(store, {"DEHAM", "NLRTM", "40", "4000", "MT"});
    Add(store, {"DEHAM", "SGSIN", "10", "1500"});
    const GeneralStatistics statistics(store);
    Grid grid;
    statistics.FillTonnageSheet(grid);
    // Two discharge ports and one loading port: 3 * 2 + 5 by 3 * 1 + 5.
    ASSERT_EQ(grid.Cols(), 11);
    ASSERT_EQ(grid.Rows(), 8);
    // Columns are two label columns plus 20, 40 and tons per discharge port and for the total.
    // Rows are two header rows plus Full, Empty and Total per loading port and for the overall
    // total.
    EXPECT_EQ(ListRow(grid, 0), (Texts{"POD", "POD", "NLRTM", "NLRTM", "NLRTM", "SGSIN", "SGSIN",
                                       "SGSIN", "Total", "Total", "Total"}));
    EXPECT_EQ(ListRow(grid, 1),
              (Texts{"POL", "POL", "20", "40", "tons", "20", "40", "tons", "20", "40", "tons"}));
    // The 45' counts with the 40'; the 10' only in tonnes.
    EXPECT_EQ(ListRow(grid, 2),
              (Texts{"DEHAM", "Full", "1", "1", "30.0", "", "", "1.5", "1", "1", "31.5"}));
    EXPECT_EQ(ListRow(grid, 3),
              (Texts{"DEHAM", "Empty", "", "1", "4.0", "", "", "", "", "1", "4.0"}));
    // Where Full and Empty are both empty the total shows 0.
    EXPECT_EQ(ListRow(grid, 4),
              (Texts{"DEHAM", "Total", "1", "2", "34", "0", "0", "1.5", "1", "2", "35.5"}));
    EXPECT_EQ(ListRow(grid, 5),
              (Texts{"Total", "Full", "1", "1", "30.0", "", "", "1.5", "1", "1", "31.5"}));
    EXPECT_EQ(ListRow(grid, 7),
              (Texts{"Total", "Total", "1", "2", "34", "0", "0", "1.5", "1", "2", "35.5"}));
    // The loading port's Total row gets one back colour, and the overall total rows and the total
    // columns another; plain body cells have none.
    EXPECT_EQ(grid.CellBackColor(4, 1), 0xC0E0FFu);
    EXPECT_EQ(grid.CellBackColor(6, 2), 0xFFFFC0u);
    EXPECT_EQ(grid.CellBackColor(2, 9), 0xFFFFC0u);
    EXPECT_FALSE(grid.CellBackColor(2, 3).has_value());
    // Row 0 and column 0 may merge, so the repeated port names in the header and the repeated
    // loading port down the first column can show as one cell each.
    EXPECT_TRUE(grid.MergeRow(0));
    EXPECT_TRUE(grid.MergeCol(0));
}

TEST(GeneralStatisticsTest, TitlesNameTheChoices) {
    struct Case {
        StatSelection selection;
        bool full, empty, live, dry;
        std::string title;
    };
    // The container part names the selection, then the chosen of Full and Empty in brackets,
    // joined by " + " when both are on. The brackets stay empty when neither is. For reefers,
    // "(Dry)" follows when live is off and dry on; with both on nothing follows.
    const std::vector<Case> cases = {
        {StatSelection::All, true, true, true, true,
         "Display:Weight; Containers:All(Full + Empty); Operator:_All operators; Owner:MSKU"},
        {StatSelection::Oog, false, true, true, true,
         "Display:Weight; Containers:OOG(Empty); Operator:_All operators; Owner:MSKU"},
        {StatSelection::Reefers, true, false, false, true,
         "Display:Weight; Containers:Reefers(Full) (Dry); Operator:_All operators; Owner:MSKU"},
        {StatSelection::Reefers, false, false, true, true,
         "Display:Weight; Containers:Reefers(); Operator:_All operators; Owner:MSKU"},
    };
    for (const Case& c : cases) {
        StatCriteria criteria = Showing(StatDisplay::Weight, c.selection);
        criteria.full = c.full;
        criteria.empty = c.empty;
        criteria.live = c.live;
        criteria.dry = c.dry;
        EXPECT_EQ(GeneralStatisticsTitle(criteria, "_All operators", "MSKU"), c.title);
    }
    // The tonnage sheet title holds only the operator and owner texts, passed through as given.
    EXPECT_EQ(TonnageSheetTitle("MSK", "_All owners"), "Operator:MSK; Owner:_All owners");
}

}  // namespace
}  // namespace quaymark::test
