/*
 * Checks the editing of export scenarios and their summary grid. A ScenarioEditor holds the
 * scenario list and keeps edits of the shown scenario pending until Store or a switch with Show,
 * and it exposes the selected and available field lists. Free functions fill the grid, clamp Excel
 * dialog choices, describe fields and match an output path's extension to the export kind.
 */
#include <gtest/gtest.h>

#include "export/export_fields.h"
#include "export/scenario_editor.h"
#include "export/scenario_grid.h"
#include "grid/grid.h"

namespace quaymark {
namespace {

// The first scenario is the DBF default with fields 5, 3, 4 in that order. The Excel options of
// the second must follow it through every edit.
std::vector<ExportScenario> TwoScenarios() {
    ExportScenario first = DefaultScenario("/opt/quaymark");
    first.SetFields({5, 3, 4});
    ExportScenario second = NewScenario("Sheet");
    second.kind = ExportKind::Excel;
    second.excel.headerRow = 4;
    second.excel.templatePath = "/t.xltx";
    return {first, second};
}

// Beside the three selected fields, 42 stay available. Selecting appends to the end and a repeat
// is ignored. The available list stays sorted, so a deselected 3 returns at index 3.
TEST(ScenarioEditor, ListsKeepFieldOrderAndExportOrder) {
    ScenarioEditor editor(TwoScenarios());
    EXPECT_EQ(editor.Selected(), (std::vector<int>{5, 3, 4}));
    EXPECT_EQ(editor.Available().size(), 42u);
    EXPECT_FALSE(editor.Changed());
    editor.Deselect(3);
    editor.Select(44);
    editor.Select(44);  // already selected: nothing
    EXPECT_EQ(editor.Selected(), (std::vector<int>{5, 4, 44}));
    const std::vector<int> available = editor.Available();
    EXPECT_TRUE(std::is_sorted(available.begin(), available.end()));
    EXPECT_EQ(available[3], 3);
    EXPECT_TRUE(editor.Changed());
    editor.DeselectAll();
    EXPECT_TRUE(editor.Selected().empty());
    editor.SelectAll();
    EXPECT_EQ(editor.Selected().size(), static_cast<std::size_t>(kExportFieldCount));
    EXPECT_EQ(editor.Selected().front(), 0);
}

// A target past the end puts the row last and a move onto itself changes nothing. Switching
// scenarios saves the new order.
TEST(ScenarioEditor, DraggedRowBecomesTheExportOrderOfTheSavedScenario) {
    struct Case {
        int from;
        int to;
        std::vector<int> order;
    };
    const Case cases[] = {
        {2, 0, {4, 5, 3}}, {0, 2, {3, 4, 5}}, {0, 9, {3, 4, 5}}, {1, 1, {5, 3, 4}}};
    for (const Case& c : cases) {
        ScenarioEditor editor(TwoScenarios());
        editor.MoveSelectedRow(c.from, c.to);
        EXPECT_EQ(editor.Selected(), c.order) << c.from << "->" << c.to;
        editor.Show(1);  // leaving the scenario stores the edits
        EXPECT_EQ(editor.Scenarios()[0].Fields(), c.order);
    }
}

// Kind and grid-only choices stay pending until Store. Show loads the other scenario's own values
// and clears the changed mark.
TEST(ScenarioEditor, EditsStayUnsavedUntilStoredOrLeft) {
    ScenarioEditor editor(TwoScenarios());
    editor.SetKind(ExportKind::Tab);
    editor.SetCurrentGridOnly(true);
    EXPECT_EQ(editor.CurrentScenario().kind, ExportKind::Dbf);
    editor.Store();
    EXPECT_EQ(editor.CurrentScenario().kind, ExportKind::Tab);
    EXPECT_EQ(editor.CurrentScenario().currentGridOnly, 1);
    editor.Show(1);
    EXPECT_EQ(editor.Kind(), ExportKind::Excel);
    EXPECT_FALSE(editor.Changed());
}

// Add and Rename both refuse an empty name. A new scenario becomes current with no fields, and
// deleting the first scenario shifts the rest down with their Excel options intact.
TEST(ScenarioEditor, NewRenameAndDeleteKeepOptionsWithTheirScenario) {
    ScenarioEditor editor(TwoScenarios());
    EXPECT_FALSE(editor.Add(""));
    ASSERT_TRUE(editor.Add("Reefers"));
    EXPECT_EQ(editor.Current(), 2);
    EXPECT_EQ(editor.CurrentScenario().note, "Not exported");
    EXPECT_EQ(editor.CurrentScenario().fieldSlots[0], -1);
    EXPECT_FALSE(editor.Rename(""));
    EXPECT_TRUE(editor.Rename("Running reefers"));
    editor.Show(0);
    editor.DeleteCurrent();
    ASSERT_EQ(editor.Scenarios().size(), 2u);
    EXPECT_EQ(editor.Scenarios()[0].name, "Sheet");
    EXPECT_EQ(editor.Scenarios()[0].excel.headerRow, 4);
    EXPECT_EQ(editor.Scenarios()[0].excel.templatePath, "/t.xltx");
    EXPECT_EQ(editor.Scenarios()[1].name, "Running reefers");
    EXPECT_EQ(editor.Current(), 0);
}

TEST(ScenarioEditor, FieldNote) {
    EXPECT_EQ(FieldNote(32), "Field Name : MED_1STAID  Lenght : 4");
    EXPECT_EQ(FieldNote(-1), "n/a");
}

// Row 0 is the header. Each scenario row shows its name, kind and file or 'Not Exported', and its
// row data is the list index.
TEST(ScenarioGrid, OneRowPerScenarioWithKindAndFile) {
    std::vector<ExportScenario> scenarios = TwoScenarios();
    scenarios[0].outputFile = "/data/out.dbf";
    scenarios.push_back(NewScenario("Fresh"));
    scenarios.back().kind = ExportKind::Tab;
    Grid grid;
    FillScenarioGrid(grid, scenarios);
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 2), "File");
    const char* expected[3][3] = {{"Default scenario", "DBF", "/data/out.dbf"},
                                  {"Sheet", "Excel", "Not Exported"},
                                  {"Fresh", "TAB", "Not Exported"}};
    for (int row = 1; row <= 3; ++row) {
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(grid.TextMatrix(row, col), expected[row - 1][col]);
        EXPECT_EQ(grid.RowData(row), row - 1);
    }
}

// The header row becomes at least 1, the column is held to 1..16384 and the list index to 1..6.
// Typed text skips leading blanks and stops at a non-digit. It gives 1 when nothing positive is
// typed, and the maximum when the number is too large.
TEST(ScenarioGrid, DialogChoicesAsKept) {
    struct Case {
        int headerRow, headerColumn, listIndex;
        int keptRow, keptColumn, keptIndex;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 1, 1}, {5, 3, 0, 5, 3, 1}, {2, 1, 6, 2, 1, 6}, {-4, 99999, 9, 1, 16384, 6}};
    for (const Case& c : cases) {
        const ExcelOptions kept = ChosenExcelOptions({}, c.headerRow, c.headerColumn, c.listIndex);
        EXPECT_EQ(kept.headerRow, c.keptRow);
        EXPECT_EQ(kept.headerColumn, c.keptColumn);
        EXPECT_EQ(kept.rowsUntilEnd, c.keptIndex);
    }
    struct Typed {
        const char* text;
        int index;
    };
    const Typed typed[] = {{"6", 6}, {" 12abc", 12}, {"7.9", 7},
                           {"", 1},  {"-3", 1},      {"99999999", 1048576}};
    for (const Typed& t : typed) EXPECT_EQ(TypedStartIndex(t.text, 1048576), t.index) << t.text;
}

// Extensions match in any case: Tab takes .txt, and Excel takes .xls, .xlsx and .xlsm. A dot in a
// folder name does not count, and an empty path never fits.
TEST(ScenarioEditor, OutputFileFitsItsKindByExtension) {
    struct Case {
        ExportKind kind;
        const char* path;
        bool fits;
    };
    const Case cases[] = {
        {ExportKind::Dbf, "/data/out.dbf", true},
        {ExportKind::Dbf, "/data/out.Dbf", true},
        {ExportKind::Dbf, "/data/out.csv", false},
        {ExportKind::Csv, "/d/a.CSV", true},
        {ExportKind::Tab, "/d/export-tab.Txt", true},
        {ExportKind::Excel, "/d/export-tab.Txt", false},
        {ExportKind::Excel, "/d/book.xlsx", true},
        {ExportKind::Excel, "/d/book.XLSM", true},
        {ExportKind::Excel, "/d/book.xls", true},
        {ExportKind::Tab, "/d/book.xlsx", false},
        {ExportKind::Excel, "/d.x/book", false},
        {ExportKind::Csv, "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileFitsKind(c.kind, c.path), c.fits) << KindText(c.kind) << " " << c.path;
    for (ExportKind kind : {ExportKind::Dbf, ExportKind::Csv, ExportKind::Tab, ExportKind::Excel})
        EXPECT_TRUE(FileFitsKind(kind, "/d/new." + std::string(KindExtension(kind))));
    EXPECT_EQ(KindExtension(ExportKind::Dbf), "dbf");
}

}  // namespace
}  // namespace quaymark
