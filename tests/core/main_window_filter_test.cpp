/*
 * Tests the per-column filter lists and filter choices of the container grid. The fixture loads
 * five containers whose Disch Ports differ only by case in one place, then shows the plan, which
 * builds a drop list for every column. Choosing a value narrows the visible rows, marks query
 * matches in the store, and rebuilds the lists from what is still visible. A last test checks on a
 * generated plan that the lists and row order built in one pass match fifteen stable sorts run one
 * after another.
 */
#include "session/container_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "decode_fixture.h"
#include "grid/grid_sort.h"
#include "main_window_plan.h"
#include "plan_generator.h"
#include "recording_ui.h"
#include "session/filter_lists.h"
#include "session/workspace.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

// Container 3 has "nlrtm" in lower case, so case handling shows in both the lists and the filtered
// rows.
class ColumnFilter : public ::testing::Test {
  protected:
    ColumnFilter() {
        // Disch Port, Bay, Slot, Id, Size, Weight, Type, Class, Setting, Height, Full, Load,
        // Optional, Carrier, Del
        AddContainer(store(), {"NLRTM", "001", "0010182", "C1", "40", "100", "GP", "3", "", "",
                               "Full", "DEHAM", "", "MSK", ""});
        AddContainer(store(), {"NLRTM", "001", "0010282", "C2", "20", "200", "RF", "", "Dry reefer",
                               "", "Full", "DEHAM", "", "MSK", ""});
        AddContainer(store(), {"nlrtm", "003", "0030182", "C3", "40", "300", "RF", "2.1", "-18:CEL",
                               "", "Full", "DEHAM", "", "CMA", ""});
        AddContainer(store(), {"SGSIN", "003", "0030282", "C4", "40", "400", "RF", "", "+05:CEL",
                               "", "MT", "BEANR", "", "CMA", ""});
        AddContainer(store(), {"SGSIN", "005", "0050182", "C5", "20", "500", "GP", "3", "", "",
                               "Full", "BEANR", "", "MSK", ""});
        grid.ShowLoadedPlan();
    }

    CargoStore& store() { return workspace.store; }
    const MainGridState& state() const { return grid.State(); }

    // Opening the column's list first tells the grid which column the chosen value applies to.
    void Choose(int column, std::string_view value) {
        grid.OpenFilterList(column);
        grid.ChooseFilter(value);
    }

    Workspace workspace{"unused"};
    RecordingUi ui;
    ContainerGrid grid{workspace.store, workspace.reference, ui.Ui()};
};

TEST_F(ColumnFilter, ListsAfterALoad) {
    // Descending, case ignored; values equal but for case both stay.
    EXPECT_EQ(state().filterLists[0], (Texts{"(All)", "SGSIN", "NLRTM", "nlrtm"}));
    // Column 7 gets a "(Class)" entry after "(All)", and column 8 gets "(Live)", ahead of the real
    // values.
    EXPECT_EQ(state().filterLists[7], (Texts{"(All)", "(Class)", "3", "2.1"}));
    EXPECT_EQ(state().filterLists[8],
              (Texts{"(All)", "(Live)", "Dry reefer", "-18:CEL", "+05:CEL"}));
    EXPECT_EQ(state().filterLists[4], (Texts{"(All)", "40", "20"}));
    // A column whose cells are all empty offers nothing.
    EXPECT_TRUE(state().filterLists[12].empty());
    EXPECT_TRUE(state().filterLists[14].empty());
    // The rows end sorted by the sort column again.
    EXPECT_EQ(BodyColumn(grid.Table(), 0), (Texts{"NLRTM", "NLRTM", "SGSIN", "SGSIN", "nlrtm"}));
    // Both results fit a plain ascending byte order: "(" sorts before "+", "-" and letters, and
    // upper case before lower.
    EXPECT_EQ(DropListOrder(state().filterLists[8]),
              (Texts{"(All)", "(Live)", "+05:CEL", "-18:CEL", "Dry reefer"}));
    EXPECT_EQ(DropListOrder({"b", "(All)", "A", "a"}), (Texts{"(All)", "A", "a", "b"}));
    EXPECT_EQ(grid.FilterListWidth(0), 1200);
    EXPECT_EQ(grid.FilterListWidth(1), 1095);
}

TEST_F(ColumnFilter, ChoicesNarrowTheRowsAndTheLists) {
    struct Case {
        std::vector<std::pair<int, std::string_view>> filters;
        std::vector<int> shown;  // container numbers, ascending
    };
    const Case cases[] = {
        {{{8, "(Live)"}}, {3, 4}}, {{{7, "(Class)"}}, {1, 3, 5}},    {{{0, "NLRTM"}}, {1, 2}},
        {{{0, "nlrtm"}}, {3}},     {{{4, "40"}, {6, "RF"}}, {3, 4}}, {{{8, "Dry reefer"}}, {2}},
        {{{13, "XXX"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case with " << c.filters.size() << " filters, first "
                                        << c.filters[0].second);
        // Each case starts from all rows, so filters from an earlier case do not add up.
        grid.RemoveFilter();
        for (const auto& [column, value] : c.filters) Choose(column, value);
        std::vector<int> rows = BodyRowData(grid.Table());
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.shown);
        // The store's query marks must match the visible rows for every container, shown or not.
        for (int number = 1; number <= 5; ++number) {
            const bool shown = std::find(c.shown.begin(), c.shown.end(), number) != c.shown.end();
            EXPECT_EQ(store().QueryMatch(number), shown) << number;
        }
        for (const auto& [column, value] : c.filters)
            EXPECT_EQ(grid.Table().TextMatrix(kFilterRow, column), value);
    }
}

TEST_F(ColumnFilter, ListsFollowTheVisibleRowsAndRemoveFilterShowsAll) {
    Choose(0, "SGSIN");
    EXPECT_EQ(state().filterLists[0], (Texts{"(All)", "SGSIN"}));
    // With only Singapore containers 4 and 5 visible, class 3 from container 5 is the only class
    // left.
    EXPECT_EQ(state().filterLists[7], (Texts{"(All)", "(Class)", "3"}));
    EXPECT_EQ(ui.GetStatusText(StatusText::Middle), "Records : 2  From : 5");
    EXPECT_TRUE(grid.Filtered());

    // Nothing visible: the lists keep what they were.
    Choose(13, "XXX");
    // Lists built from no rows would be empty, so they are left as they were.
    EXPECT_EQ(state().filterLists[0], (Texts{"(All)", "SGSIN"}));

    grid.RemoveFilter();
    EXPECT_FALSE(grid.Filtered());
    EXPECT_EQ(grid.Table().Rows(), kFirstContainerRow + 5);
    for (int c = 0; c < kContainerGridCols; ++c)
        EXPECT_EQ(grid.Table().TextMatrix(kFilterRow, c), "(All)");
    EXPECT_EQ(state().filterLists[0], (Texts{"(All)", "SGSIN", "NLRTM", "nlrtm"}));
    EXPECT_EQ(ui.GetStatusText(StatusText::Middle), "Records : 5  From : 5");
}

TEST_F(ColumnFilter, CaptionNamesTheFilteredColumnsOrTheQuery) {
    // Nothing filtered: no caption that announces a filter and names none.
    EXPECT_EQ(FilterCaption(state()), "");
    Choose(0, "NLRTM");
    Choose(4, "40");
    // Each filtered column appears as its header and value in brackets, each followed by a comma.
    EXPECT_EQ(FilterCaption(state()), ",   Filtered by : Disch Port  [NLRTM], Size  [40], ");
    grid.State().queryLabel = "Weight > 20";
    grid.FillGrid(true, true);
    // Once a query fills the grid, the caption names the query label in place of the column
    // filters.
    EXPECT_EQ(FilterCaption(state()), ",   Filtered by : Weight > 20");
}

// All 65536 single-byte pairs: the comparison and the grid's descending no-case sort must order
// each pair the same way.
TEST(CompareNoCase, AgreesWithTheGridsTextSortForEveryPairOfBytes) {
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const std::string x(1, static_cast<char>(a));
            const std::string y(1, static_cast<char>(b));
            const auto order = SortPermutation({x, y}, SortKind::TextDescendingNoCase);
            const int compared = CompareNoCase(x, y);
            // The sort is stable: equal keys keep their order.
            const bool xFirst = compared >= 0;
            ASSERT_EQ(order[0] == 0, xFirst) << a << " " << b;
        }
    }
}

// The rule as written: fifteen sorts of the grid's rows, one per column.
MainGridState SortFifteenTimes(Grid& grid, const MainGridState& state) {
    // Reference result: a stable descending no-case sort per column, then reading off distinct
    // values.
    MainGridState naive;
    for (int column = 0; column < kContainerGridCols; ++column) {
        grid.Sort(SortKind::TextDescendingNoCase, column);
        Texts& list = naive.filterLists[column];
        // Empty cells sort last here, so an empty first cell means the whole column is empty and
        // its list stays empty.
        if (grid.TextView(kFirstContainerRow, column).empty()) continue;
        list.emplace_back("(All)");
        if (column == 7) list.emplace_back("(Class)");
        if (column == 8) list.emplace_back("(Live)");
        for (int row = kFirstContainerRow; row < grid.Rows(); ++row) {
            const std::string_view value = grid.TextView(row, column);
            if (value.empty()) break;
            // Only adjacent cells that are exactly equal are merged, so values that differ only in
            // case each stay.
            if (row == kFirstContainerRow || value != grid.TextView(row - 1, column))
                list.emplace_back(value);
        }
    }
    // The sorts are stable, so the rows end in an order that also carries the fifteen earlier
    // sorts; resorting by the user's column gives the order the grid must match.
    grid.Sort(state.sort.Kind(), state.SortColumn());
    return naive;
}

class FilterListsOfAPlan : public DecodeFixture {};

TEST_F(FilterListsOfAPlan, SameListsAndRowOrderAsFifteenSorts) {
    ASSERT_EQ(Decode(GeneratePlan(PlanOptions{.containers = 1500, .seed = 7})).outcome,
              ReadOutcome::Loaded);
    CargoStore& store = workspace.store;
    // Values equal but for case make the order of earlier sorts show.
    const char* carriers[] = {"msk", "MSK", "Msk"};
    // Case variants of the same carrier and port make the row order left by earlier sorts visible.
    for (int i = 1; i <= Count(); i += 5) store.SetField(i, FieldCarrier, carriers[i % 3]);
    for (int i = 1; i <= Count(); i += 7)
        store.SetField(i, FieldDischargePort, i % 2 ? "nlrtm" : "NLRTM");
    // Empty classes in every third container test how empty cells are handled in column 7.
    for (int i = 1; i <= Count(); i += 3) store.SetField(i, FieldClass, "");

    struct Sort {
        int column;
        int clicks;
    };
    // The default sort, one click, two clicks and a click on another column each leave a different
    // sort state.
    for (const Sort sort : {Sort{0, 0}, Sort{5, 1}, Sort{3, 2}, Sort{13, 1}}) {
        SCOPED_TRACE(testing::Message() << "column " << sort.column << " clicks " << sort.clicks);
        // A new grid per case, so sort state does not carry over between cases.
        ContainerGrid grid(store, workspace.reference, ui.Ui());
        grid.ShowLoadedPlan();
        for (int k = 0; k < sort.clicks; ++k) grid.HeaderClick(sort.column);
        grid.OpenFilterList(4);
        grid.ChooseFilter("40");
        grid.FillGrid(true);

        // A copy of the filtered table, sorted the slow way, while the grid builds its lists in
        // one pass.
        Grid naiveGrid = grid.Table();
        const MainGridState naive = SortFifteenTimes(naiveGrid, grid.State());
        grid.BuildFilterLists();
        for (int c = 0; c < kContainerGridCols; ++c)
            EXPECT_EQ(grid.State().filterLists[c], naive.filterLists[c]) << c;
        EXPECT_EQ(BodyRowData(grid.Table()), BodyRowData(naiveGrid));
    }
}

}  // namespace
}  // namespace quaymark::test
