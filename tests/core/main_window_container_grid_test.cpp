/*
 * Tests the main container grid against a store of four hand-made containers. The fixture builds
 * the grid over the workspace store and reference, with a recording UI that collects status texts,
 * messages and queued answers. The tests cover the header and filter rows, filling and sorting,
 * header clicks, go-to with and without a filter, copying to the clipboard text, and describing a
 * selected row. Row data maps each body row back to its container number, so tests compare
 * container numbers rather than cell texts where order matters.
 */
#include "session/container_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_window_plan.h"
#include "recording_ui.h"
#include "session/workspace.h"
#include "store/container_description.h"

namespace quaymark::test {
namespace {

using Texts = std::vector<std::string>;

// Each test starts from the same four containers, added in store order 1 to 4, with Rotterdam and
// Singapore known as port names.
class ContainerGridTest : public ::testing::Test {
  protected:
    ContainerGridTest() {
        // Port names come in as code=name lines split by CRLF; Go-to and description texts look
        // them up here.
        workspace.reference.LoadPortsFromBytes("NLRTM=Rotterdam\r\nSGSIN=Singapore\r\n");
        // Disch Port, Bay, Slot, Id, Size, Weight, Type, Class, Setting, Height, Full, Load,
        // Optional, Carrier, Del
        AddContainer(store(), {"SGSIN", "001", "0010182", "ABCU0000001", "20", "9", "GP", "3", "",
                               "8'6", "Full", "DEHAM", "", "MSK", ""});
        AddContainer(store(), {"NLRTM", "003", "0030282", "ABCU0000002", "40", "100", "RF", "",
                               "-18:CEL", "9'6", "Full", "DEHAM", "", "MSK", ""});
        // Container 3 carries the 45 size and the seven-digit weight that the weight sum and the
        // numeric sort tests lean on.
        AddContainer(store(), {"DEHAM", "005", "0050382", "ABCU0000003", "45", "1234567", "GP", "",
                               "", "9'6", "MT", "BEANR", "", "CMA", ""});
        AddContainer(store(), {"NLRTM", "007", "0070482", "ABCU0000004", "20", "10", "RF", "",
                               "Dry reefer", "8'6", "Full", "DEHAM", "", "MSK", ""});
    }

    CargoStore& store() { return workspace.store; }
    const Grid& table() const { return grid.Table(); }

    Workspace workspace{"unused"};
    RecordingUi ui;
    // Declared after workspace and ui so that the store, reference and UI handed to the grid are
    // already constructed when it is built.
    ContainerGrid grid{workspace.store, workspace.reference, ui.Ui()};
};

TEST_F(ContainerGridTest, SetUpHasHeadersFilterRowAndWidths) {
    ASSERT_EQ(table().Cols(), kContainerGridCols);
    EXPECT_EQ(table().FixedRows(), 2);
    EXPECT_EQ(table().TextMatrix(0, 0), "Disch Port");
    EXPECT_EQ(table().TextMatrix(0, 14), "Del Port");
    EXPECT_EQ(table().ColAlignment(5), Alignment::Right);
    // One width per column, in the order of the header texts.
    const int widths[] = {1200, 700, 855, 1560, 855, 800, 855, 855,
                          855,  855, 800, 800,  800, 800, 800};
    for (int c = 0; c < kContainerGridCols; ++c) {
        EXPECT_EQ(table().ColWidth(c), widths[c]) << c;
        EXPECT_EQ(table().TextMatrix(kFilterRow, c), "(All)") << c;
        // The free header function and the table's row 0 must agree column by column.
        EXPECT_EQ(ContainerGridHeader(c), table().TextMatrix(0, c));
    }
}

TEST_F(ContainerGridTest, FillShowsContainersSortedWithStatusTexts) {
    const GridFillResult result = grid.FillGrid(false);
    EXPECT_EQ(result.rows, 4);
    // Ascending by Disch Port; the two NLRTM rows keep store order, so container 2 comes before 4.
    EXPECT_EQ(BodyColumn(table(), 0), (Texts{"DEHAM", "NLRTM", "NLRTM", "SGSIN"}));
    EXPECT_EQ(BodyRowData(table()), (std::vector<int>{3, 2, 4, 1}));
    for (int c = 0; c < kContainerGridCols; ++c)
        EXPECT_EQ(table().TextMatrix(kFirstContainerRow, c), store().Field(3, c)) << c;
    EXPECT_EQ(table().CellPicture(0, 0), GridPicture::SortAscending);
    EXPECT_EQ(table().CellPictureAlignment(0, 0), PictureAlignment::Right);
    EXPECT_EQ(ui.GetStatusText(StatusText::Middle), "Records : 4  From : 4");
    // 9 + 100 + 1234567 + 10 = 1234686 is shown as 1,234.686; TEUs 1 + 2 + 2 + 1 = 6 fit 20
    // counting as one and 40 and 45 as two.
    EXPECT_EQ(ui.GetStatusText(StatusText::Weight), "Weight: 1,234.686    TEUS: 6");

    store().SetQueryMatch(2, true);
    store().SetQueryMatch(3, true);
    // With both flags set, only containers marked through SetQueryMatch are shown and the query
    // label is set.
    grid.FillGrid(true, true);
    EXPECT_EQ(BodyRowData(table()), (std::vector<int>{3, 2}));
    EXPECT_EQ(ui.GetStatusText(StatusText::Middle), "Records : 2  From : 4");
    // Only containers 2 and 3 remain: 100 + 1234567 = 1234667 gives 1,234.667, and 40 plus 45 give
    // 2 + 2 = 4 TEUs.
    EXPECT_EQ(ui.GetStatusText(StatusText::Weight), "Weight: 1,234.667    TEUS: 4");
    EXPECT_TRUE(grid.State().queryLabelShown);
}

TEST_F(ContainerGridTest, HeaderClicksFlipOnlyTheSortedColumn) {
    grid.ShowLoadedPlan();
    struct Step {
        int click;
        int sortOrder;
        Texts column;  // texts of the clicked column, top to bottom
    };
    const Step steps[] = {
        // Disch Port is already the sort column: the first click reverses it.
        {0, 2, {"SGSIN", "NLRTM", "NLRTM", "DEHAM"}},
        // Another column keeps the direction; weights that are numbers sort by value.
        {5, 2, {"1234567", "100", "10", "9"}},
        {5, 1, {"9", "10", "100", "1234567"}},
        {3, 1, {"ABCU0000001", "ABCU0000002", "ABCU0000003", "ABCU0000004"}},
        {3, 2, {"ABCU0000004", "ABCU0000003", "ABCU0000002", "ABCU0000001"}},
    };
    // Starts at column 0 because Disch Port is the sort column after a fill.
    int previous = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.click);
        grid.HeaderClick(step.click);
        EXPECT_EQ(grid.State().SortColumn(), step.click);
        EXPECT_EQ(grid.State().SortOrder(), step.sortOrder);
        EXPECT_EQ(BodyColumn(table(), step.click), step.column);
        // Moving to another column must clear the arrow from the old one.
        if (previous != step.click) {
            EXPECT_EQ(table().CellPicture(0, previous), GridPicture::None);
        }
        // Sort order 1 is ascending and 2 descending, shown by the arrow picture.
        EXPECT_EQ(table().CellPicture(0, step.click),
                  step.sortOrder == 1 ? GridPicture::SortAscending : GridPicture::SortDescending);
        previous = step.click;
    }
    // The weight arrow stands left of the right-aligned text.
    grid.HeaderClick(5);
    // Disch Port showed its arrow on the right; the right-aligned weight column gets it on the
    // left instead.
    EXPECT_EQ(table().CellPictureAlignment(0, 5), PictureAlignment::Left);
}

TEST_F(ContainerGridTest, TextsSortByBytesWhereNotBothAreNumbers) {
    store().SetField(1, FieldWeight, "9a");
    grid.FillGrid(false);
    // The sort is still ascending from the fill, and clicking a new column keeps that direction.
    grid.HeaderClick(5);
    // "9a" is a text: it goes among the numbers by its bytes, here after all of them.
    EXPECT_EQ(BodyColumn(table(), 5), (Texts{"10", "100", "1234567", "9a"}));
}

TEST_F(ContainerGridTest, ANewLoadSortsAscendingByTheSameColumn) {
    grid.ShowLoadedPlan();
    grid.HeaderClick(2);
    grid.HeaderClick(2);
    ASSERT_EQ(grid.State().SortOrder(), 2);
    // Clear leaves only the header and filter rows.
    grid.Clear();
    EXPECT_EQ(table().Rows(), kFirstContainerRow);
    // After a Clear the plan counts as newly loaded: the sort column stays, the order returns to
    // ascending and any filter column is dropped.
    grid.ShowLoadedPlan();
    EXPECT_EQ(grid.State().SortColumn(), 2);
    EXPECT_EQ(grid.State().SortOrder(), 1);
    EXPECT_EQ(grid.State().filterColumn, -1);
    EXPECT_EQ(BodyColumn(table(), 2), (Texts{"0010182", "0030282", "0050382", "0070482"}));
}

TEST_F(ContainerGridTest, TheSamePlanShownAgainKeepsItsSortOrder) {
    // As after remapped values are saved: no new load, the plan shown again.
    grid.ShowLoadedPlan();
    grid.HeaderClick(2);
    grid.HeaderClick(2);
    ASSERT_EQ(grid.State().SortOrder(), 2);
    // Without a Clear between, showing the plan again must not reset the descending order set by
    // the two clicks.
    grid.ShowLoadedPlan();
    EXPECT_EQ(grid.State().SortColumn(), 2);
    EXPECT_EQ(grid.State().SortOrder(), 2);
    EXPECT_EQ(BodyColumn(table(), 2), (Texts{"0070482", "0050382", "0030282", "0010182"}));
}

TEST_F(ContainerGridTest, GoToAFilteredOutContainerAsksToRemoveTheFilter) {
    grid.ShowLoadedPlan();
    grid.OpenFilterList(0);
    grid.ChooseFilter("NLRTM");
    // Only containers 2 and 4 have NLRTM as Disch Port; container 3 is hidden by the filter.
    ASSERT_EQ(BodyRowData(table()), (std::vector<int>{2, 4}));
    const std::vector<int> filteredRows = BodyRowData(table());

    // The queued No answers the question the next call asks; the id is typed in lower case, so the
    // lookup must ignore case.
    ui.QueueAnswer(MessageAnswer::No);
    GoToResult result = grid.GoToContainer("abcu0000003");
    EXPECT_EQ(result.outcome, GoToOutcome::LeftFiltered);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].kind, MessageKind::Question);
    EXPECT_EQ(ui.Messages()[0].title, "Goto container");
    EXPECT_EQ(ui.Messages()[0].text,
              "Container is not currently visible due to applied filter.\r\n"
              "Do you want to remove filter and show container?");
    // Declining keeps both the filtered rows and the chosen filter text.
    EXPECT_EQ(BodyRowData(table()), filteredRows);
    EXPECT_EQ(table().TextMatrix(kFilterRow, 0), "NLRTM");

    ui.QueueAnswer(MessageAnswer::Yes);
    result = grid.GoToContainer("abcu0000003");
    ASSERT_EQ(result.outcome, GoToOutcome::Shown);
    EXPECT_EQ(table().TextMatrix(result.row, FieldContainerId), "ABCU0000003");
    // A shown container is selected as a whole row, from column 0 to the last column.
    EXPECT_EQ(table().Row(), result.row);
    EXPECT_EQ(table().RowSel(), result.row);
    EXPECT_EQ(table().Col(), 0);
    EXPECT_EQ(table().ColSel(), kContainerGridCols - 1);
    // Accepting removes the filter, so all four containers are back.
    EXPECT_EQ(table().Rows(), kFirstContainerRow + 4);
    EXPECT_FALSE(grid.Filtered());
    EXPECT_EQ(table().TextMatrix(kFilterRow, 0), "(All)");
}

TEST_F(ContainerGridTest, GoToOtherAnswers) {
    grid.ShowLoadedPlan();
    EXPECT_EQ(grid.GoToPrompt(), "Enter container id in format ABCU0000001");
    // An empty id returns at once, with no message.
    EXPECT_EQ(grid.GoToContainer("").outcome, GoToOutcome::Empty);
    EXPECT_TRUE(ui.Messages().empty());

    const GoToResult shown = grid.GoToContainer("ABCU0000004");
    EXPECT_EQ(shown.outcome, GoToOutcome::Shown);
    EXPECT_EQ(table().RowData(shown.row), 4);
    EXPECT_TRUE(ui.Messages().empty());

    // The warning echoes the typed id in upper case.
    EXPECT_EQ(grid.GoToContainer("xyzu1").outcome, GoToOutcome::NotInPlan);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(ui.Messages()[0].text, "Container XYZU1 not found in cargo plan.");
}

TEST_F(ContainerGridTest, CopyWithoutARangeCopiesEveryVisibleContainer) {
    grid.ShowLoadedPlan();
    grid.OpenFilterList(10);
    // Container 3 is empty (MT), so filtering column 10 on Full leaves three rows.
    grid.ChooseFilter("Full");
    ASSERT_EQ(table().Rows(), kFirstContainerRow + 3);
    // A single cell counts as no range, so the whole visible body is copied.
    grid.Table().SelectRange(3, 2, 3, 2);  // one cell

    const CopyResult copy = grid.CopySelection();
    EXPECT_EQ(copy.rows, 3);
    // Expected text: tabs between cells, CRLF between rows and nothing after the last row.
    std::string expected;
    for (int row = kFirstContainerRow; row < table().Rows(); ++row) {
        if (row > kFirstContainerRow) expected += "\r\n";
        for (int c = 0; c < kContainerGridCols; ++c) {
            if (c > 0) expected += '\t';
            expected += table().TextMatrix(row, c);
        }
    }
    EXPECT_EQ(copy.clip, expected);
    EXPECT_EQ(ui.SummaryPane(), "3 containers copied to clipboard");
    // Back on the row the user was on, in its first column.
    EXPECT_EQ(table().Row(), 3);
    EXPECT_EQ(table().RowSel(), 3);
    EXPECT_EQ(table().Col(), 0);
}

TEST_F(ContainerGridTest, CopyOfARangeCopiesThatRange) {
    grid.ShowLoadedPlan();
    // Rows 3 and 4 hold containers 2 and 4, the second and third in Disch Port order; the two
    // selected columns widen to all fifteen, and empty fields show as adjacent tabs.
    grid.Table().SelectRange(3, 0, 4, 1);  // rows are selected whole
    const CopyResult copy = grid.CopySelection();
    EXPECT_EQ(copy.rows, 2);
    EXPECT_EQ(
        copy.clip,
        "NLRTM\t003\t0030282\tABCU0000002\t40\t100\tRF\t\t-18:CEL\t9'6\tFull\tDEHAM\t\tMSK\t\r\n"
        "NLRTM\t007\t0070482\tABCU0000004\t20\t10\tRF\t\tDry reefer\t8'6\tFull\tDEHAM\t\tMSK\t");
    EXPECT_EQ(ui.SummaryPane(), "2 containers copied to clipboard");
}

TEST_F(ContainerGridTest, SelectingARowDescribesItsContainer) {
    grid.ShowLoadedPlan();
    // The filter row holds no container, so no description is built.
    EXPECT_EQ(grid.SelectRow(kFilterRow), "No container selected");
    const std::string text = grid.SelectRow(kFirstContainerRow);
    // The text is the container id, CRLF, then the store's description of that container.
    EXPECT_EQ(text, "ABCU0000003\r\n" + DescribeCont(store(), workspace.reference, 3));
    EXPECT_EQ(table().RowSel(), kFirstContainerRow);
    EXPECT_EQ(table().ColSel(), kContainerGridCols - 1);
}

}  // namespace
}  // namespace quaymark::test
