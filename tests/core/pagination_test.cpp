/*
 * Checks how report grids are split into pages. ListLineHeight gives the row height for the
 * printer's font. PaginateList cuts a list into pages of equal row counts, which depend on page
 * height, line height, report kind and an optional room above the foot block. PaginateGroups keeps
 * the load port summary's groups whole where they fit. Each PageTable entry is a first and last
 * grid row, both inclusive.
 */
#include "reports/pagination.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "grid/grid.h"
#include "reports/recording_surface.h"

namespace quaymark {

// Lets gtest print a PageRange as first-last in failure messages; it is found by
// argument-dependent lookup in this namespace.
void PrintTo(const PageRange& range, std::ostream* out) {
    *out << range.first << "-" << range.last;
}

namespace {

// A4 landscape: 11186 - 1800 - 1000 = 8386 usable twips hold 34 rows of 240.
constexpr double kPageHeight = 11186;
// The row height at the printer's starting font, used by the list cases below.
constexpr int kListLineHeight = 240;

// The format string gives the head row, so body rows start at 1, matching the first row
// PaginateList is given.
Grid ListGrid(int bodyRows) {
    Grid grid;
    grid.SetFormatString("<Container|>Weight");
    for (int i = 0; i < bodyRows; ++i) grid.AddItem("ABCU" + std::to_string(i) + "\t1.0");
    return grid;
}

TEST(PaginationTest, ListLineHeightIsATextLineAndAFifth) {
    RecordingSurface printer;
    EXPECT_EQ(ListLineHeight(printer), kListLineHeight);
    printer.SetFont({"Arial", 10});
    // Switching to 10-point Arial raises the height from 240 to 300.
    EXPECT_EQ(ListLineHeight(printer), 300);
}

TEST(PaginationTest, ListPagesHoldEqualRowsAndEndWithTheLastRow) {
    struct Case {
        std::string name;
        int bodyRows;
        ReportKind kind;
        int lineHeight;
        double pageHeight;
        PageTable expected;
    };
    const ReportKind list = ReportKind::ContainerList;
    // At the same height a stack weight page holds 33 rows, one fewer than a container list page.
    const ReportKind stacks = ReportKind::StackWeightSummary;
    const std::vector<Case> cases = {
        {"no body row: the head alone", 0, list, kListLineHeight, kPageHeight, {{1, 0}}},
        {"one row", 1, list, kListLineHeight, kPageHeight, {{1, 1}}},
        {"one full page", 34, list, kListLineHeight, kPageHeight, {{1, 34}}},
        {"two full pages", 68, list, kListLineHeight, kPageHeight, {{1, 34}, {35, 68}}},
        {"one row more", 69, list, kListLineHeight, kPageHeight, {{1, 34}, {35, 68}, {69, 69}}},
        {"stack weights: one row fewer",
         66,
         stacks,
         kListLineHeight,
         kPageHeight,
         {{1, 33}, {34, 66}}},
        {"stack weights, one more",
         67,
         stacks,
         kListLineHeight,
         kPageHeight,
         {{1, 33}, {34, 66}, {67, 67}}},
        {"statistics rows of 300",
         30,
         ReportKind::OogSummary,
         300,
         kPageHeight,
         {{1, 27}, {28, 30}}},
        {"a page too small still advances",
         3,
         list,
         kListLineHeight,
         2000,
         {{1, 1}, {2, 2}, {3, 3}}},
    };
    // Rows of 300 give 8386 / 300 = 27.95, so 27 a page. A 2000-twip page leaves no usable room
    // after the margins, yet each page still takes one row so the cutting ends.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PaginateList(ListGrid(c.bodyRows), 1, c.lineHeight, c.pageHeight, c.kind),
                  c.expected);
    }
}

TEST(PaginationTest, NoPageHoldsMoreRowsThanTheRoomAboveTheFootBlock) {
    // Rows from 2280 must end above 9186: 28 rows of 240, fewer than the 34
    // the page height alone would give.
    const TableRoom room{2280, kPageHeight - 2000};
    // (9186 - 2280) / 240 = 28.8, so 28 rows.
    EXPECT_EQ(RowsInRoom(room, kListLineHeight), 28);
    EXPECT_EQ(
        PaginateList(ListGrid(60), 1, kListLineHeight, kPageHeight, ReportKind::ImdgList, room),
        (PageTable{{1, 28}, {29, 56}, {57, 60}}));
    // A room with space for more rows than the page leaves the page's count.
    EXPECT_EQ(PaginateList(ListGrid(40), 1, kListLineHeight, kPageHeight, ReportKind::ContainerList,
                           {1800, kPageHeight}),
              (PageTable{{1, 34}, {35, 40}}));
    // A room too small for one row still advances a row a page.
    EXPECT_EQ(RowsInRoom({5000, 5100}, kListLineHeight), 1);
}

// The load port summary: two head rows, then per port of discharge its
// operator rows and a subtotal row (RowData 1000 + operators), the grand
// total (-1) and one total row per operator. Without groups only the head.
Grid LoadPortGrid(const std::vector<int>& groupSizes, int operators) {
    Grid grid;
    grid.SetFormatString("POD|^Operator|^20F");
    grid.SetRows(2);
    // Two fixed head rows, so body rows start at 2, as ExpectPagesCoverTheBody expects.
    grid.SetFixedRows(2);
    grid.SetTextMatrix(1, 2, "Cntr");
    const auto addRow = [&grid](const std::string& text, int data) {
        grid.AddItem(text);
        grid.SetRowData(grid.Rows() - 1, data);
    };
    for (int operatorRows : groupSizes) {
        for (int i = 0; i < operatorRows; ++i) addRow("NLRTM\tOP" + std::to_string(i), i);
        // A subtotal's RowData above 1000 marks the end of a group; the realistic test below finds
        // groups by it.
        addRow("NLRTM\t\xA7", 1000 + operatorRows);
    }
    // Without groups no total rows are added, so only the head remains.
    if (groupSizes.empty()) return grid;
    addRow("Total\t" + std::to_string(operators), -1);
    for (int i = 0; i < operators; ++i) addRow("Ops \xA7\tOP" + std::to_string(i), i);
    return grid;
}

// (5700 - 3600) / 300 - 2: five rows on the first page, four on the others.
constexpr double kFiveRowPage = 5700;

// Pages must start at the first body row, end at the last grid row, and follow each other with no
// gap or overlap. Only the first page is allowed to be empty, as in {2, 1} for no body row.
void ExpectPagesCoverTheBody(const Grid& grid, const PageTable& pages) {
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.front().first, 2);
    EXPECT_EQ(pages.back().last, grid.Rows() - 1);
    for (std::size_t i = 1; i < pages.size(); ++i) {
        EXPECT_LE(pages[i].first, pages[i].last);
        EXPECT_EQ(pages[i].first, pages[i - 1].last + 1);
    }
}

TEST(PaginationTest, GroupedPagesNeverSplitAGroupThatFits) {
    struct Case {
        std::string name;
        std::vector<int> groups;
        int operators;
        double pageHeight;
        PageTable expected;
    };
    const std::vector<Case> cases = {
        {"fewer rows than a page", {1}, 1, kFiveRowPage, {{2, 5}}},
        {"no body row", {}, 0, kFiveRowPage, {{2, 1}}},
        {"a group that would straddle starts the next page",
         {2, 2},
         1,
         kFiveRowPage,
         {{2, 4}, {5, 7}, {8, 9}}},
        {"grand total stays with the operator totals", {1, 1}, 1, kFiveRowPage, {{2, 5}, {6, 7}}},
        {"a group longer than a page is broken at the page end",
         {6},
         1,
         kFiveRowPage,
         {{2, 6}, {7, 10}}},
        {"a group longer than two pages", {9}, 1, kFiveRowPage, {{2, 6}, {7, 10}, {11, 13}}},
        {"a page too small still advances", {1}, 1, 3600, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
    };
    // For groups {2, 2}: rows 2-4 and 5-7 are the groups, 8 the grand total and 9 an operator
    // total. Page one stops at 4 so that 5-7 stays whole, and page two stops at 7 so that 8-9
    // stays together.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Grid grid = LoadPortGrid(c.groups, c.operators);
        const PageTable pages = PaginateGroups(grid, c.pageHeight);
        EXPECT_EQ(pages, c.expected);
        ExpectPagesCoverTheBody(grid, pages);
    }
}

TEST(PaginationTest, GroupedPagesOfARealisticSummaryKeepEveryGroupWhole) {
    const Grid grid = LoadPortGrid({3, 1, 5, 2, 4, 1, 3, 2, 2, 6, 1}, 8);
    const PageTable pages = PaginateGroups(grid, 8000);  // 13 rows, later pages 12
    ExpectPagesCoverTheBody(grid, pages);
    const auto pageOf = [&pages](int row) {
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (row >= pages[p].first && row <= pages[p].last) return static_cast<int>(p);
        }
        return -1;
    };
    int groupStart = 2;
    for (int row = 2; row < grid.Rows(); ++row) {
        // Operator rows, the grand total and operator totals have RowData up to 1000; a subtotal
        // above 1000 closes a group, whose first and last rows must share a page.
        if (grid.RowData(row) <= 1000) continue;
        EXPECT_EQ(pageOf(groupStart), pageOf(row)) << "group of rows " << groupStart << "-" << row;
        groupStart = row + 1;
    }
    // More than three pages, so the group rule is tried at several page breaks.
    EXPECT_GT(pages.size(), 3u);
}

}  // namespace
}  // namespace quaymark
