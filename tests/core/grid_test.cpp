/*
 * Tests Grid, a table of text cells with fixed header rows, a selection, sparse per-cell formats
 * and sorting. It also tests HeaderSort, which sorts when a header is clicked and marks that
 * header with an arrow picture, and MergedSpans, which finds runs of equal neighbouring cells.
 * SetFormatString gives the columns and header row, AddItem appends a tab-split body row, and
 * RowData tags each row so a test can see where Sort moved it. A GridObserver hears changes while
 * redraw is on and is told when the grid is destroyed or moved from.
 */
#include "grid/grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/header_sort.h"
#include "grid/merged_spans.h"

namespace quaymark {
namespace {

// A grid with one column holding the given body texts; row data = position.
Grid ColumnGrid(const std::vector<std::string>& texts) {
    // Column 1 holds "x" plus the original position as well, so a sort's effect on the other cells
    // of a row can be checked.
    Grid grid;
    grid.SetFormatString("Value|Other");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        grid.AddItem(texts[i] + "\tx" + std::to_string(i));
        grid.SetRowData(grid.Rows() - 1, static_cast<std::int32_t>(i));
    }
    return grid;
}

std::vector<std::string> Column(const Grid& grid, int col) {
    std::vector<std::string> texts;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) texts.push_back(grid.TextMatrix(r, col));
    return texts;
}

std::vector<std::int32_t> RowDatas(const Grid& grid) {
    std::vector<std::int32_t> data;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) data.push_back(grid.RowData(r));
    return data;
}

TEST(GridTest, FormatStringSetsColumnsHeadersAndAlignment) {
    struct Case {
        std::string format;
        std::vector<std::string> headers;
        std::vector<Alignment> alignments;
    };
    // A leading <, > or ^ sets left, right or centre and is stripped. Only the first character
    // counts, so ">>x" keeps one > in its header, and a column without a sign is General. Leading
    // spaces stay in the header, and an empty segment still makes a column.
    const std::vector<Case> cases = {
        {"<Port|>Units|^RF|Plain",
         {"Port", "Units", "RF", "Plain"},
         {Alignment::Left, Alignment::Right, Alignment::Centre, Alignment::General}},
        {"^|^Deck|^Deck|",
         {"", "Deck", "Deck", ""},
         {Alignment::Centre, Alignment::Centre, Alignment::Centre, Alignment::General}},
        {">>x|^  Mt|<", {">x", "  Mt", ""}, {Alignment::Right, Alignment::Centre, Alignment::Left}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Grid grid;
        grid.SetFormatString(c.format);
        ASSERT_EQ(grid.Cols(), static_cast<int>(c.headers.size()));
        EXPECT_EQ(grid.Rows(), 1);
        for (int col = 0; col < grid.Cols(); ++col) {
            EXPECT_EQ(grid.TextMatrix(0, col), c.headers[col]);
            EXPECT_EQ(grid.ColAlignment(col), c.alignments[col]);
            EXPECT_EQ(grid.FixedAlignment(col), c.alignments[col]);
        }
    }
}

TEST(GridTest, FixedAlignmentFollowsColumnUntilSet) {
    Grid grid;
    grid.SetFormatString("<A|>B");
    grid.SetFixedAlignment(1, Alignment::Centre);
    // Column 0 had no fixed alignment set, so its header follows the new body alignment. Column 1
    // keeps the Centre set for its header while its body stays Right.
    grid.SetColAlignment(0, Alignment::Right);
    EXPECT_EQ(grid.FixedAlignment(0), Alignment::Right);
    EXPECT_EQ(grid.FixedAlignment(1), Alignment::Centre);
    EXPECT_EQ(grid.ColAlignment(1), Alignment::Right);
}

TEST(GridTest, AddItemSplitsAtTabsAndFitsTheColumns) {
    Grid grid;
    grid.SetFormatString("A|B|C");
    grid.AddItem("1\t2\t3");
    grid.AddItem("only");
    // Empty pieces give empty cells and pieces beyond the column count are dropped; a row with
    // fewer pieces leaves the rest empty.
    grid.AddItem("x\t\ty\tdropped");
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"1", "only", "x"}));
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"2", "", ""}));
    EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"3", "", "y"}));
    EXPECT_EQ(grid.TextMatrix(0, 1), "B");
}

TEST(GridTest, SettingRowsToFixedRowsEmptiesTheBody) {
    Grid grid;
    grid.SetFormatString("A|B");
    grid.SetFixedRows(2);
    grid.SetTextMatrix(1, 0, "(All)");
    for (int i = 0; i < 50; ++i) grid.AddItem("row\t" + std::to_string(i));
    grid.SelectRange(30, 0, 40, 1);
    grid.SetTopRow(25);
    // Shrinking to the fixed rows keeps their texts and pulls Row, RowSel and TopRow back to row 1
    // or 2. AddItem then starts again at row 2.
    grid.SetRows(grid.FixedRows());
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(0, 0), "A");
    EXPECT_EQ(grid.TextMatrix(1, 0), "(All)");
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.RowSel(), 1);
    EXPECT_EQ(grid.TopRow(), 2);
    grid.AddItem("new\trow");
    EXPECT_EQ(grid.TextMatrix(2, 1), "row");
}

TEST(GridTest, TextsSurviveRewritesAndSelfCopies) {
    // Enough rewriting to make the grid reclaim its discarded text several times.
    Grid grid;
    grid.SetFormatString("A|B");
    for (int i = 0; i < 200; ++i) grid.AddItem("a" + std::to_string(i) + "\tb");
    for (int round = 0; round < 40; ++round) {
        for (int r = 1; r < grid.Rows(); ++r) {
            grid.SetTextMatrix(r, 1,
                               std::string(40 + round, 'x') + std::to_string(round * 1000 + r));
        }
    }
    // TextView returns a view into the grid's own text. These lines write such views back into the
    // grid, into a slot of the same or greater length, and the checks below expect the source text
    // to survive.
    grid.SetTextMatrix(1, 0, grid.TextView(2, 0));    // written in place
    grid.SetTextMatrix(3, 0, grid.TextView(150, 1));  // a longer text, from inside the grid
    grid.AddItem(std::string(grid.TextView(4, 0)) + "\t" + std::string(grid.TextView(5, 0)));
    grid.AddItem(grid.TextView(6, 0));
    EXPECT_EQ(grid.TextMatrix(1, 0), "a1");
    // 79 x's are the 40 + 39 of the last round, and 39150 is round 39's 39000 plus row 150.
    EXPECT_EQ(grid.TextMatrix(3, 0), std::string(79, 'x') + "39150");
    // Row 201 is the first row added after the 200, made from rows 4 and 5 of column 0, which hold
    // a3 and a4 because row r was built as a(r-1).
    EXPECT_EQ(grid.TextMatrix(201, 0), "a3");
    EXPECT_EQ(grid.TextMatrix(201, 1), "a4");
    EXPECT_EQ(grid.TextMatrix(202, 0), "a5");
    // Rows 7 onward still hold their built column 0 and the last round's column 1.
    for (int r = 7; r < 201; ++r) {
        ASSERT_EQ(grid.TextMatrix(r, 0), "a" + std::to_string(r - 1));
        ASSERT_EQ(grid.TextMatrix(r, 1), std::string(79, 'x') + std::to_string(39000 + r));
    }
}

// Writes outside the grid neither grow it nor keep a format, and a negative row reads empty.
TEST(GridTest, OutsideTheGridReadsEmptyAndWritesNothing) {
    Grid grid;
    grid.SetFormatString("A");
    grid.SetTextMatrix(5, 0, "lost");
    grid.SetCellFontBold(0, 3, true);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.TextMatrix(5, 0), "");
    EXPECT_EQ(grid.TextMatrix(-1, 0), "");
    EXPECT_FALSE(grid.CellFontBold(0, 3));
}

TEST(GridTest, GridNumberAcceptsPlainDecimalsOnly) {
    struct Case {
        std::string text;
        std::optional<double> value;
    };
    // Only an optional sign, digits and at most one point with a digit on at least one side count,
    // and surrounding spaces are allowed. Exponents, grouping commas, inner spaces and trailing
    // text give nullopt.
    const std::vector<Case> cases = {
        {"12", 12},
        {" -3.5 ", -3.5},
        {"+2", 2},
        {".5", 0.5},
        {"5.", 5},
        {"007", 7},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1E2", std::nullopt},
        {"1,500", std::nullopt},
        {"12a", std::nullopt},
        {"8'6", std::nullopt},
        {"- 5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(GridNumber(c.text), c.value);
    }
}

TEST(GridTest, SortKindsOrderNumbersAndTexts) {
    struct Case {
        std::vector<std::string> texts;
        SortKind kind;
        std::vector<std::string> sorted;
    };
    // Generic ascending puts an empty text first, then numbers by value, then other texts, yet 8'6
    // lands between 8 and 9 although GridNumber rejects it. TextDescendingNoCase ignores case,
    // keeps the input order of A and a, and compares digits as text, so "9" precedes "10".
    const std::vector<Case> cases = {
        {{"9", "10", "1"}, SortKind::GenericAscending, {"1", "9", "10"}},
        {{"9", "10", "1"}, SortKind::GenericDescending, {"10", "9", "1"}},
        {{"ABC", "9", "abc", "10"}, SortKind::GenericAscending, {"9", "10", "ABC", "abc"}},
        {{"9'6", "9", "8'6", "8"}, SortKind::GenericAscending, {"8", "8'6", "9", "9'6"}},
        {{"9'6", "9", "8'6", "8"}, SortKind::GenericDescending, {"9'6", "9", "8'6", "8"}},
        {{"5", "", "-3", " 2 ", "2.5"}, SortKind::GenericAscending, {"", "-3", " 2 ", "2.5", "5"}},
        // Pairwise 9 < 10 < "5a" < 9 would cycle; the merge still gives one order.
        {{"10", "5a", "9"}, SortKind::GenericAscending, {"5a", "9", "10"}},
        {{"b", "A", "C", "a"}, SortKind::TextDescendingNoCase, {"C", "b", "A", "a"}},
        {{"10", "9", "Zulu", "alpha"},
         SortKind::TextDescendingNoCase,
         {"Zulu", "alpha", "9", "10"}},
        {{"\xC9t\xE9", "\xE9t\xE9", "zz"},
         SortKind::TextDescendingNoCase,
         {"\xC9t\xE9", "\xE9t\xE9", "zz"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.texts) + " kind " +
                     std::to_string(static_cast<int>(c.kind)));
        Grid grid = ColumnGrid(c.texts);
        grid.SetCol(0);
        grid.Sort(c.kind);
        EXPECT_EQ(Column(grid, 0), c.sorted);
    }
}

TEST(GridTest, SortIsStableAndMovesRowDataCellsAndFormats) {
    Grid grid = ColumnGrid({"x", "1", "x", "1", "X"});
    grid.SetCellFontBold(3, 1, true);       // row data 2
    grid.SetCellBackColor(5, 0, 0x0000FF);  // row data 4
    // Ascending puts the two 1s first, then X before the x's, keeping equal rows in their earlier
    // order: data 1 before 3, and 0 before 2. The bold cell and the back colour travel with their
    // rows.
    grid.Sort(SortKind::GenericAscending, 0);
    EXPECT_EQ(RowDatas(grid), (std::vector<std::int32_t>{1, 3, 4, 0, 2}));
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"x1", "x3", "x4", "x0", "x2"}));
    EXPECT_TRUE(grid.CellFontBold(5, 1));
    EXPECT_EQ(grid.CellBackColor(3, 0), 0x0000FFu);
    EXPECT_FALSE(grid.CellBackColor(5, 0).has_value());

    grid.Sort(SortKind::GenericDescending, 0);
    EXPECT_EQ(RowDatas(grid), (std::vector<std::int32_t>{0, 2, 4, 1, 3}));
    // Ignoring case, x, x and X are equal, so they keep the order the descending sort left.
    grid.Sort(SortKind::TextDescendingNoCase, 0);
    EXPECT_EQ(RowDatas(grid), (std::vector<std::int32_t>{0, 2, 4, 1, 3}));
    EXPECT_EQ(grid.TextMatrix(0, 0), "Value");
}

TEST(GridTest, SortLeavesFixedRowsAndSelectionInPlace) {
    Grid grid;
    grid.SetFormatString("N");
    grid.SetFixedRows(2);
    grid.SetTextMatrix(1, 0, "(All)");
    for (const char* text : {"3", "1", "2"}) grid.AddItem(text);
    grid.SelectRange(3, 0, 4, 0);
    // Only body rows are reordered. The fixed "(All)" row stays put, and the selection keeps its
    // row numbers rather than following the moved data.
    grid.Sort(SortKind::GenericAscending);
    EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(grid.TextMatrix(1, 0), "(All)");
    EXPECT_EQ(grid.Row(), 3);
    EXPECT_EQ(grid.RowSel(), 4);
}

TEST(GridTest, ClipJoinsTheSelectedRangeWithTabsAndLineEnds) {
    Grid grid;
    grid.SetFormatString("A|B|C");
    grid.AddItem("1\t2\t3");
    grid.AddItem("4\t\t6");
    grid.AddItem("7\t8\t9");
    grid.SelectRange(2, 2, 1, 1);  // corners given in reverse
    EXPECT_EQ(grid.Clip(), "2\t3\r\n\t6");
    grid.SelectRange(0, 0, 3, 2);
    EXPECT_EQ(grid.Clip(), "A\tB\tC\r\n1\t2\t3\r\n4\t\t6\r\n7\t8\t9");
    // Setting the current row and column collapses the selection to that one cell.
    grid.SetRow(3);
    grid.SetCol(1);
    EXPECT_EQ(grid.Clip(), "8");
}

TEST(GridTest, ByRowSelectionSpansEveryColumnWhateverIsAsked) {
    Grid grid;
    grid.SetFormatString("A|B|C");
    grid.AddItem("1\t2\t3");
    grid.AddItem("4\t5\t6");
    // In ByRow mode the column range covers the whole width, even after SetCol, SetColSel or
    // growing to four columns; Free mode lets SetCol narrow it again.
    grid.SelectRange(1, 1, 1, 2);
    grid.SetSelectionMode(SelectionMode::ByRow);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.ColSel(), 2);

    grid.SelectRange(2, 1, 1, 1);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.RowSel(), 1);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.ColSel(), 2);
    EXPECT_EQ(grid.Clip(), "1\t2\t3\r\n4\t5\t6");

    grid.SetCol(2);
    grid.SetColSel(1);
    EXPECT_EQ(grid.Clip(), "1\t2\t3\r\n4\t5\t6");
    grid.SetCols(4);
    EXPECT_EQ(grid.ColSel(), 3);

    grid.SetSelectionMode(SelectionMode::Free);
    grid.SetCol(1);
    EXPECT_EQ(grid.Clip(), "2\r\n5");
}

TEST(GridTest, SettingRowOrColResetsTheSelectionEnd) {
    Grid grid;
    grid.SetFormatString("A|B|C");
    for (int i = 0; i < 5; ++i) grid.AddItem("a\tb\tc");
    grid.SelectRange(1, 0, 4, 2);
    grid.SetRow(2);
    // SetRow resets RowSel but leaves ColSel; SetCol does the same for ColSel.
    EXPECT_EQ(grid.RowSel(), 2);
    EXPECT_EQ(grid.ColSel(), 2);
    grid.SetCol(1);
    EXPECT_EQ(grid.ColSel(), 1);
    // RowSel is clamped to the last row, 5 with one header and five body rows.
    grid.SetRowSel(99);
    EXPECT_EQ(grid.RowSel(), 5);
}

TEST(GridTest, CellFormatsAreSparseAndResettable) {
    Grid grid;
    grid.SetFormatString("A|B");
    grid.AddItem("1\t2");
    EXPECT_FALSE(grid.CellBackColor(1, 0).has_value());
    grid.SetCellBackColor(1, 0, 0xC0E0FF);
    grid.SetCellFontUnderline(1, 1, true);
    // Formats may be set on header cells too. The picture and its alignment are kept apart from
    // colours and fonts.
    grid.SetCellPicture(0, 1, GridPicture::SortDescending, PictureAlignment::Right);
    EXPECT_EQ(grid.CellBackColor(1, 0), 0xC0E0FFu);
    EXPECT_TRUE(grid.CellFontUnderline(1, 1));
    EXPECT_FALSE(grid.CellFontBold(1, 1));
    EXPECT_EQ(grid.CellPicture(0, 1), GridPicture::SortDescending);
    EXPECT_EQ(grid.CellPictureAlignment(0, 1), PictureAlignment::Right);
    grid.ClearCellBackColor(1, 0);
    EXPECT_FALSE(grid.CellBackColor(1, 0).has_value());
    // A new row in place of a removed one starts without formats.
    grid.SetRows(1);
    grid.AddItem("3\t4");
    EXPECT_FALSE(grid.CellFontUnderline(1, 1));
}

TEST(GridTest, HeaderSortFollowsTheClickRule) {
    struct Step {
        int column;
        SortKind kind;
        std::vector<std::string> sorted;  // column 0 after the click
    };
    // Column 0 holds port codes, column 1 counts.
    const std::vector<Step> steps = {
        {0, SortKind::GenericDescending, {"NLRTM", "DEHAM", "BEANR"}},  // first click on column 0
        {1, SortKind::GenericDescending, {"DEHAM", "BEANR", "NLRTM"}},  // another column keeps it
        {1, SortKind::GenericAscending, {"NLRTM", "BEANR", "DEHAM"}},   // the same column toggles
        {1, SortKind::GenericDescending, {"DEHAM", "BEANR", "NLRTM"}},
        {0, SortKind::GenericDescending, {"NLRTM", "DEHAM", "BEANR"}},
    };
    Grid grid;
    grid.SetFormatString("<Port|>Units");
    grid.AddItem("BEANR\t9");
    grid.AddItem("NLRTM\t2");
    grid.AddItem("DEHAM\t10");
    HeaderSort sort;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        sort.Click(grid, steps[i].column);
        EXPECT_EQ(sort.Column(), steps[i].column);
        EXPECT_EQ(sort.Kind(), steps[i].kind);
        EXPECT_EQ(Column(grid, 0), steps[i].sorted);
        // The clicked header shows the arrow of its sort kind, and the other header's picture is
        // cleared.
        const GridPicture arrow = steps[i].kind == SortKind::GenericAscending
                                      ? GridPicture::SortAscending
                                      : GridPicture::SortDescending;
        const int other = 1 - steps[i].column;
        EXPECT_EQ(grid.CellPicture(0, steps[i].column), arrow);
        EXPECT_EQ(grid.CellPicture(0, other), GridPicture::None);
    }
    HeaderSort fresh;
    fresh.Click(grid, 1);
    EXPECT_EQ(fresh.Kind(), SortKind::GenericAscending);
}

TEST(GridTest, HeaderSortArrowStandsAwayFromTheText) {
    Grid grid;
    grid.SetFormatString("<Port|>Units|^RF|Plain");
    HeaderSort sort;
    // With no alignment set, the arrow sits right of left-aligned and General headers and left of
    // right-aligned and centred ones. SetPictureAlignment overrides this for that column.
    EXPECT_EQ(sort.PictureAlignmentOf(grid, 0), PictureAlignment::Right);
    EXPECT_EQ(sort.PictureAlignmentOf(grid, 1), PictureAlignment::Left);
    EXPECT_EQ(sort.PictureAlignmentOf(grid, 2), PictureAlignment::Left);
    EXPECT_EQ(sort.PictureAlignmentOf(grid, 3), PictureAlignment::Right);
    sort.SetPictureAlignment(2, PictureAlignment::Right);
    sort.Click(grid, 2);
    EXPECT_EQ(grid.CellPictureAlignment(0, 2), PictureAlignment::Right);
}

TEST(GridTest, MergedSpansJoinEqualNeighbours) {
    Grid grid;
    grid.SetFormatString("^|^Deck|^Deck|^Hold|^Hold|^Total");
    grid.SetMergeRow(0, true);
    grid.SetMergeCol(0, true);
    grid.SetMergeCol(1, true);
    grid.AddItem("POL A\t1\t1\t1\t1\t1");
    grid.AddItem("POL A\t1\t2");
    grid.AddItem("POL B\t\t");
    grid.AddItem("\t\t");
    grid.AddItem("\t\t");
    grid.AddItem("Title\tTitle\tTitle");
    grid.SetMergeRow(6, true);
    grid.AddItem("Title\tTitle\tx");

    // Row 0 merges across equal neighbours only: the two Deck and the two Hold headers. Each span
    // is row, column, row count, column count.
    EXPECT_EQ(MergedSpans(grid, 0, 0), (std::vector<CellSpan>{{0, 1, 1, 2}, {0, 3, 1, 2}}));
    // Row 1 does not merge across; column 1's "1" merges down over rows 1-2;
    // row 6 merges across, so its cells do not merge down with row 7.
    EXPECT_EQ(MergedSpans(grid, 1, grid.Rows() - 1),
              (std::vector<CellSpan>{{6, 0, 1, 3}, {1, 0, 2, 1}, {1, 1, 2, 1}}));
}

// Keeps every notification in order so a test can compare the whole sequence.
class RecordingObserver : public GridObserver {
  public:
    struct Event {
        GridChange change;
        int row;
        int col;
        bool operator==(const Event&) const = default;
    };
    void GridChanged(GridChange change, int row, int col) override {
        events.push_back({change, row, col});
    }
    void GridDestroyed() override { destroyed = true; }
    std::vector<Event> events;
    bool destroyed = false;
};

TEST(GridTest, ObserverHearsChangesOnceRedrawIsBackOn) {
    RecordingObserver observer;
    {
        Grid grid;
        grid.SetFormatString("A|B");
        grid.SetObserver(&observer);
        grid.SetTextMatrix(0, 1, "b");
        grid.SetRedraw(false);
        for (int i = 0; i < 100; ++i) grid.AddItem("1\t2");
        grid.Sort(SortKind::GenericAscending, 0);
        grid.SetRedraw(true);
        grid.Sort(SortKind::GenericAscending, 0);
        grid.SetRow(3);
        using E = RecordingObserver::Event;
        // While redraw is off, AddItem and Sort report nothing one by one. Turning redraw off and
        // on reports Redraw each time, Layout and Content follow before SetRow's Selection, and -1
        // marks a change not tied to one cell.
        EXPECT_EQ(observer.events, (std::vector<E>{{GridChange::Cell, 0, 1},
                                                   {GridChange::Redraw, -1, -1},
                                                   {GridChange::Redraw, -1, -1},
                                                   {GridChange::Layout, -1, -1},
                                                   {GridChange::Content, -1, -1},
                                                   {GridChange::Selection, -1, -1}}));
        EXPECT_FALSE(observer.destroyed);
    }
    // Leaving the scope destroys the grid, which calls GridDestroyed.
    EXPECT_TRUE(observer.destroyed);
}

TEST(GridTest, MovedFromGridIsEmptyAndItsObserverIsTold) {
    RecordingObserver observer;
    Grid source;
    source.SetFormatString("A|B");
    source.AddItem("1\t2");
    source.SetObserver(&observer);
    // After the move the source has no rows or columns, and the observer set on it hears a Layout
    // change last.
    Grid target(std::move(source));
    EXPECT_EQ(target.TextMatrix(1, 1), "2");
    EXPECT_EQ(source.Rows(), 0);  // NOLINT(bugprone-use-after-move): the state is defined
    EXPECT_EQ(source.Cols(), 0);
    EXPECT_EQ(source.TextMatrix(0, 0), "");
    ASSERT_FALSE(observer.events.empty());
    EXPECT_EQ(observer.events.back().change, GridChange::Layout);
}

}  // namespace
}  // namespace quaymark
