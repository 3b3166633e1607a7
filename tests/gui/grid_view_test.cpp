/*
 * Tests a GridView, a Qt table view that shows a Grid through a GridModel. The Grid's fixed rows
 * are drawn in a FixedRowsHeader, and its body rows become model rows shifted by FixedRows. Each
 * test fills a Grid and builds a view on it. It then either changes the grid and calls Sync so the
 * view catches up, or sends QTest mouse and key events and checks that the grid's Row, RowSel,
 * Col, ColSel and twip widths follow. Helpers find cells in the header or body viewport, check
 * that texts fit their columns and list the rows the selection model highlights.
 */
#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "grid/grid.h"
#include "grid/header_sort.h"
#include "gui/common/code_page_text.h"
#include "gui/grid/fixed_rows_header.h"
#include "gui/grid/grid_model.h"
#include "gui/grid/grid_view.h"

namespace quaymark {

namespace {

// A grid laid out like the container grid: header row, filter row, body.
void FillContainerGrid(Grid& grid, int rows) {
    grid.SetRedraw(false);
    // The leading <, ^ or > of a title sets the column's alignment; the header alignment test
    // reads ">Weight" back as AlignRight | AlignVCenter.
    grid.SetFormatString("<Disch Port|^Bay|<Container Id|>Weight");
    // Two fixed rows: row 0 holds the titles from the format string and row 1 is the filter row.
    // SetRows(2) leaves no body, so the first AddItem lands on grid row 2, which is model row 0.
    grid.SetFixedRows(2);
    grid.SetRows(2);
    for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(1, c, "(All)");
    for (int i = 0; i < rows; ++i) {
        // For i = 10 the row is "P3\t10\tMSCU1000010\t19190", since 10 % 7 = 3 and 79190 % 30000 =
        // 19190. Container ids are unique and rise with i.
        grid.AddItem("P" + std::to_string(i % 7) + "\t" + std::to_string(i % 40) + "\tMSCU" +
                     std::to_string(1000000 + i) + "\t" + std::to_string((i * 7919) % 30000));
        // RowData holds i + 1 so an item can still be recognised after a sort; for example, i =
        // 19999 carries 20000.
        grid.SetRowData(grid.Rows() - 1, i + 1);
    }
    grid.SetRedraw(true);
}

// The point is mapped into the header's viewport because the fixed rows are drawn there, and the
// tests send their clicks to that widget.
QPoint InHeader(GridView& view, int row, int col) {
    auto* header = static_cast<FixedRowsHeader*>(view.horizontalHeader());
    return header->viewport()->mapFrom(&view, view.CellRect(row, col).center());
}

// Where a body cell (grid row) is in the view's viewport.
QPoint InBody(GridView& view, int row, int col) {
    const GridModel& model = *view.Model();
    // Grid rows become model rows by subtracting FixedRows; with two fixed rows, grid row 7 is
    // model row 5. visualRect already gives viewport coordinates.
    return view.visualRect(model.index(row - model.FixedRows(), col)).center();
}

// Whether the view shows a body cell's whole text: the delegate draws it in
// the cell less its margins and grid line, and the view's font.
bool ShowsWholeText(GridView& view, int row, int col) {
    const GridModel& model = *view.Model();
    // CellData takes a grid row, so the bold font of a single cell is measured with that cell's
    // own font.
    const QString text = model.CellData(row, col, Qt::DisplayRole).toString();
    const QVariant cellFont = model.CellData(row, col, Qt::FontRole);
    const QFontMetrics metrics(cellFont.isValid() ? cellFont.value<QFont>() : view.font());
    // One margin on each side plus one pixel for the grid line leave the room that the text may
    // use.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int room = view.columnWidth(col) - 1 - 2 * margin;
    // Both checks are needed: the advance must fit in the room, and eliding with the view's own
    // mode must leave the text unchanged.
    return metrics.horizontalAdvance(text) <= room &&
           metrics.elidedText(text, view.textElideMode(), room) == text;
}

// A column width that holds text and room, and no more than a pixel over
// (the text's advance may be fractional).
bool FitsText(const GridView& view, int width, const QString& text, int room) {
    // Example: an advance of 40 and a room of 10 pass for a width of 50 or 51 only.
    const int least = view.fontMetrics().horizontalAdvance(text) + room;
    return width >= least && width <= least + 1;
}

// The grid rows the view highlights, in order; a row only partly
// highlighted shows as -1.
std::vector<int> HighlightedRows(const GridView& view) {
    const GridModel& model = *view.Model();
    std::vector<int> rows;
    // Cells are counted per model row: a fully selected row gives its grid row, a partly selected
    // one gives -1, and an unselected row adds nothing.
    for (int r = 0; r < model.rowCount(); ++r) {
        int selected = 0;
        for (int c = 0; c < model.columnCount(); ++c)
            selected += view.selectionModel()->isSelected(model.index(r, c)) ? 1 : 0;
        if (selected == model.columnCount())
            rows.push_back(model.GridRow(r));
        else if (selected > 0)
            rows.push_back(-1);
    }
    return rows;
}

// Inclusive and ascending whatever the order of the arguments: (9, 5) gives 5, 6, 7, 8, 9.
std::vector<int> RowsBetween(int a, int b) {
    std::vector<int> rows;
    for (int r = std::min(a, b); r <= std::max(a, b); ++r) rows.push_back(r);
    return rows;
}

// Whole rows first..last of the grid as Clip gives them.
std::string RowsText(const Grid& grid, int a, int b) {
    std::string text;
    for (int r = std::min(a, b); r <= std::max(a, b); ++r) {
        // Rows are joined with CR LF and cells with tabs, with no line break after the last row.
        if (!text.empty()) text += "\r\n";
        for (int c = 0; c < grid.Cols(); ++c) {
            if (c > 0) text += '\t';
            text += grid.TextMatrix(r, c);
        }
    }
    return text;
}

}  // namespace

// QTest runs each private slot as one test; a slot ending in _data supplies the table rows for the
// slot of the same name.
class GridViewTest : public QObject {
    Q_OBJECT

  private slots:
    void modelPassesTheModelTester();
    void fixedRowsAreHeaderNotBody();
    void filterRowStaysInViewWhileTheBodyScrolls();
    void headerAndFilterClicksAreSignalled();
    void dragOnAColumnEdgeResizesWithoutAClick();
    void columnWidthsComeFromTwips();
    void selectionIsSharedBothWays();
    void headerClickSortShowsTheArrow();
    void textsAreShownAsWindows1252();
    void redrawOffHoldsTheViewBack();
    void mergedCellsBecomeSpans();
    void viewOutlivesItsGrid();
    void largeGridFillsSortsAndScrolls();
    void columnsWidenToTheirWidestText();
    void proportionalTextsAreMeasuredNotCounted();
    void everyHeaderKeepsRoomForTheArrow();
    void columnsNeverShrinkBelowTheirTexts();
    void byRowSelectsWholeRowsAsTheGridSays_data();
    void byRowSelectsWholeRowsAsTheGridSays();
    void byRowRangeSurvivesAHandlerThatSelectsTheCurrentRow();
    void copyKeysAskForACopy();
    void tabMovesTheFocusOut();
    void keysAskForTheDropDownAndTheRow_data();
    void keysAskForTheDropDownAndTheRow();
    void clickOnTheCurrentRowIsReported();
};

void GridViewTest::modelPassesTheModelTester() {
    Grid grid;
    FillContainerGrid(grid, 30);
    GridView view(grid);
    // The tester is attached before the grid changes, so it checks every signal the model sends
    // during each later Sync.
    QAbstractItemModelTester tester(view.Model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid.SetCellFontBold(3, 1, true);
    grid.SetCellBackColor(4, 2, 0x00FFFF);
    grid.SetCellPicture(0, 3, GridPicture::SortAscending);
    grid.SetTextMatrix(5, 0, "changed");
    view.Sync();
    grid.Sort(SortKind::GenericDescending, 3);
    view.Sync();
    grid.AddItem("X\t1\tY\t2");
    grid.SetCols(5);
    view.Sync();
    // Only the fixed rows remain, so the model must drop to no rows while its columns stay.
    grid.SetRows(grid.FixedRows());
    view.Sync();
    QCOMPARE(view.Model()->rowCount(), 0);
}

void GridViewTest::fixedRowsAreHeaderNotBody() {
    Grid grid;
    FillContainerGrid(grid, 10);
    GridView view(grid);
    GridModel& model = *view.Model();
    QCOMPARE(model.rowCount(), 10);
    QCOMPARE(model.columnCount(), 4);
    // Header data comes from grid row 0, not from a model row.
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Container Id"));
    QCOMPARE(model.headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("MSCU1000000"));
    // CellData still reaches the filter row, grid row 1, even though it is not a model row.
    QCOMPARE(model.CellData(1, 0, Qt::DisplayRole).toString(), QStringLiteral("(All)"));
    QCOMPARE(model.GridRow(0), 2);
}

void GridViewTest::filterRowStaysInViewWhileTheBodyScrolls() {
    Grid grid;
    FillContainerGrid(grid, 300);
    GridView view(grid);
    view.resize(500, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    view.scrollToBottom();
    // Scrolling the view writes the new top row back into the grid.
    QVERIFY(grid.TopRow() > 200);
    QVERIFY(!view.RowIsVisible(2));
    QVERIFY(view.RowIsVisible(grid.Rows() - 1));
    // The first body row, grid row 2, has scrolled away, but the filter row stays visible because
    // it lives in the header.
    QVERIFY(view.RowIsVisible(1));
    // The filter row sits between the header row and the body.
    const QRect header = view.CellRect(0, 1);
    const QRect filter = view.CellRect(1, 1);
    QVERIFY(!filter.isEmpty());
    // The filter cell starts on the pixel right under the title cell.
    QCOMPARE(filter.top(), header.bottom() + 1);
    // Both fixed rows lie above the body viewport, so body scrolling cannot cover them.
    QVERIFY(filter.bottom() < view.viewport()->geometry().top());

    grid.SetTopRow(50);
    view.Sync();
    // The view's top model row is 48, which is grid row 50 minus the two fixed rows.
    QCOMPARE(view.rowAt(0), 48);
    QVERIFY(view.RowIsVisible(50));
}

void GridViewTest::headerAndFilterClicksAreSignalled() {
    Grid grid;
    FillContainerGrid(grid, 20);
    GridView view(grid);
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* header = static_cast<FixedRowsHeader*>(view.horizontalHeader());
    QSignalSpy headerClicks(&view, &GridView::HeaderClicked);
    QSignalSpy filterClicks(&view, &GridView::FixedCellClicked);

    // A click on row 0 of the header is a title click: it emits HeaderClicked with the column and
    // records the mouse cell in the grid.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, InHeader(view, 0, 2));
    QCOMPARE(headerClicks.count(), 1);
    QCOMPARE(headerClicks.at(0).at(0).toInt(), 2);
    QCOMPARE(filterClicks.count(), 0);
    QCOMPARE(grid.MouseRow(), 0);
    QCOMPARE(grid.MouseCol(), 2);

    // A click on the filter row emits only FixedCellClicked, with the row, the column and the
    // cell's rectangle.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, InHeader(view, 1, 3));
    QCOMPARE(headerClicks.count(), 1);
    QCOMPARE(filterClicks.count(), 1);
    QCOMPARE(filterClicks.at(0).at(0).toInt(), 1);
    QCOMPARE(filterClicks.at(0).at(1).toInt(), 3);
    const QRect cell = view.CellRect(1, 3);
    // The rectangle is reported in global screen coordinates with the cell's size, so a popup can
    // be placed under the cell.
    QCOMPARE(filterClicks.at(0).at(2).toRect(),
             QRect(view.mapToGlobal(cell.topLeft()), cell.size()));
}

void GridViewTest::dragOnAColumnEdgeResizesWithoutAClick() {
    Grid grid;
    FillContainerGrid(grid, 5);
    GridView view(grid);
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* header = static_cast<FixedRowsHeader*>(view.horizontalHeader());
    QSignalSpy headerClicks(&view, &GridView::HeaderClicked);
    const int before = view.columnWidth(1);
    // The press lands one pixel inside the right end of section 1, within the title row, where the
    // header starts a resize rather than a click.
    const QPoint edge(header->sectionViewportPosition(1) + before - 1, 5);

    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(header->viewport(), edge + QPoint(30, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, edge + QPoint(30, 0));
    QCOMPARE(headerClicks.count(), 0);
    QCOMPARE(view.columnWidth(1), before + 30);
    // The grid stores the new width in twips, px × 1440 / dpi; at 96 dpi a width of 130 px becomes
    // 1950 twips.
    QCOMPARE(grid.ColWidth(1), qRound((before + 30) * 1440.0 / view.logicalDpiX()));
}

void GridViewTest::columnWidthsComeFromTwips() {
    Grid grid;
    FillContainerGrid(grid, 5);
    grid.SetColWidth(0, 1200);
    grid.SetColWidth(2, 0);
    GridView view(grid);
    // Twips become pixels as twips × dpi / 1440; at 96 dpi, 1200 twips is 80 px.
    QCOMPARE(view.columnWidth(0), qRound(1200 * view.logicalDpiX() / 1440.0));
    QCOMPARE(view.columnWidth(1), qRound(Grid::kDefaultColWidth * view.logicalDpiX() / 1440.0));
    // A width of 0 twips hides the column, and a later non-zero width shows it again at the next
    // Sync.
    QVERIFY(view.isColumnHidden(2));
    grid.SetColWidth(2, 1560);
    view.Sync();
    QVERIFY(!view.isColumnHidden(2));
    QCOMPARE(view.columnWidth(2), view.TwipsToPixelsX(1560));
}

void GridViewTest::selectionIsSharedBothWays() {
    Grid grid;
    FillContainerGrid(grid, 20);
    GridView view(grid);
    view.resize(600, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy rowChanges(&view, &GridView::CurrentRowChanged);
    GridModel& model = *view.Model();

    // The range runs from grid row 7, column 1 back to row 5, column 2. After Sync the current
    // cell is model (5, 1), which is grid row 7, and only grid rows 5 to 7 in columns 1 to 2 are
    // selected.
    grid.SelectRange(7, 1, 5, 2);
    view.Sync();
    QCOMPARE(view.currentIndex(), model.index(5, 1));
    QVERIFY(view.selectionModel()->isSelected(model.index(3, 2)));
    QVERIFY(!view.selectionModel()->isSelected(model.index(6, 1)));
    QCOMPARE(rowChanges.count(), 1);
    QCOMPARE(rowChanges.at(0).at(0).toInt(), 7);

    const QModelIndex target = model.index(10, 3);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(target).center());
    // A plain click moves Row and Col to the clicked cell and collapses RowSel onto the same row;
    // model row 10 is grid row 12.
    QCOMPARE(grid.Row(), 12);
    QCOMPARE(grid.Col(), 3);
    QCOMPARE(grid.RowSel(), 12);
    QCOMPARE(rowChanges.count(), 2);
    QCOMPARE(rowChanges.at(1).at(0).toInt(), 12);

    const QModelIndex end = model.index(13, 1);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      view.visualRect(end).center());
    // A shift-click moves Row and Col to the new cell while RowSel and ColSel keep the anchor,
    // here grid row 12 and column 3.
    QCOMPARE(grid.Row(), 15);
    QCOMPARE(grid.RowSel(), 12);
    QCOMPARE(grid.Col(), 1);
    QCOMPARE(grid.ColSel(), 3);
    const std::string clip = grid.Clip();
    // Clip covers grid rows 12 to 15 and columns 1 to 3. Grid row 12 is i = 10, so the copy starts
    // with "10\tMSCU1000010\t19190"; four rows give three CRs.
    QVERIFY(clip.starts_with("10\tMSCU1000010\t19190\r"));
    QCOMPARE(int(std::count(clip.begin(), clip.end(), '\r')), 3);
}

void GridViewTest::headerClickSortShowsTheArrow() {
    Grid grid;
    FillContainerGrid(grid, 50);
    GridView view(grid);
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    HeaderSort sort;
    // The view does not sort by itself; sorting happens only because HeaderSort is connected to
    // the title clicks.
    connect(&view, &GridView::HeaderClicked, &view, [&](int col) { sort.Click(grid, col); });
    auto* header = static_cast<FixedRowsHeader*>(view.horizontalHeader());

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, InHeader(view, 0, 3));
    view.Sync();
    GridModel& model = *view.Model();
    // The first click sorts Weight ascending, so the zero weight of i = 0 comes first and the
    // picture role reports the ascending arrow.
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("0"));
    QCOMPARE(model.data(model.index(49, 3)).toString(), QStringLiteral("29246"));
    QCOMPARE(model.headerData(3, Qt::Horizontal, GridModel::PictureRole).toInt(),
             int(GridPicture::SortAscending));
    QVERIFY(model.headerData(3, Qt::Horizontal, Qt::DecorationRole).value<QPixmap>().width() > 0);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, InHeader(view, 0, 3));
    view.Sync();
    // A second click on the same title reverses the order and swaps the arrow for the descending
    // one.
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("29246"));
    QCOMPARE(model.headerData(3, Qt::Horizontal, GridModel::PictureRole).toInt(),
             int(GridPicture::SortDescending));
    // The filter row did not move with the sorted rows.
    QCOMPARE(model.CellData(1, 3, Qt::DisplayRole).toString(), QStringLiteral("(All)"));
}

void GridViewTest::textsAreShownAsWindows1252() {
    Grid grid;
    grid.SetFormatString("Name");
    // The grid holds single-byte text and the model decodes it as Windows-1252, so 0xE9 and 0x80
    // show as é and the euro sign.
    grid.AddItem("Caf\xE9 \x80 5");
    GridView view(grid);
    QCOMPARE(view.Model()->data(view.Model()->index(0, 0)).toString(),
             QStringLiteral(u"Caf\u00E9 \u20AC 5"));
}

void GridViewTest::redrawOffHoldsTheViewBack() {
    Grid grid;
    FillContainerGrid(grid, 3);
    GridView view(grid);
    grid.SetRedraw(false);
    // Turning the grid's redraw off disables updates on the view at once.
    QVERIFY(!view.updatesEnabled());
    grid.AddItem("A\t1\tB\t2");
    QCoreApplication::processEvents();
    // While redraw is off the model keeps its old three rows, even after events run.
    QCOMPARE(view.Model()->rowCount(), 3);
    grid.SetRedraw(true);
    QCoreApplication::processEvents();
    // Turning redraw back on brings the view up to date with no Sync call.
    QCOMPARE(view.Model()->rowCount(), 4);
    QVERIFY(view.updatesEnabled());
}

void GridViewTest::mergedCellsBecomeSpans() {
    Grid grid;
    grid.SetFormatString("^|^Deck|^Deck|^Hold");
    // Merging row 0 joins the two equal "Deck" titles into one cell as wide as both columns.
    // Merging column 0 joins equal texts stacked in the first column.
    grid.SetMergeRow(0, true);
    grid.SetMergeCol(0, true);
    grid.AddItem("POL A\t1\t2\t3");
    grid.AddItem("POL A\t4\t5\t6");
    grid.AddItem("POL B\t7\t8\t9");
    GridView view(grid);
    // rowSpan counts model rows: the two "POL A" rows span 2 and "POL B" stands alone.
    QCOMPARE(view.rowSpan(0, 0), 2);
    QCOMPARE(view.rowSpan(2, 0), 1);
    QCOMPARE(view.CellRect(0, 1), view.CellRect(0, 2));
    QCOMPARE(view.CellRect(0, 1).width(), view.columnWidth(1) + view.columnWidth(2));
    // Grid row 2 is the first body row; once it reads "POL B", the span moves to model rows 1 and
    // 2.
    grid.SetTextMatrix(2, 0, "POL B");
    view.Sync();
    QCOMPARE(view.rowSpan(0, 0), 1);
    QCOMPARE(view.rowSpan(1, 0), 2);
}

void GridViewTest::viewOutlivesItsGrid() {
    auto grid = std::make_unique<Grid>();
    FillContainerGrid(*grid, 10);
    GridView view(*grid);
    // The view stays alive after its grid is destroyed; it lets go of the grid and shows an empty
    // model.
    grid.reset();
    QCOMPARE(view.ShownGrid(), nullptr);
    QCOMPARE(view.Model()->rowCount(), 0);
    QCOMPARE(view.Model()->columnCount(), 0);
}

void GridViewTest::largeGridFillsSortsAndScrolls() {
    Grid grid;
    FillContainerGrid(grid, 20000);
    GridView view(grid);
    view.resize(800, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.Model()->rowCount(), 20000);

    HeaderSort sort;
    sort.Click(grid, 2);  // Container Id, ascending
    // Ascending and then descending on Container Id puts i = 19999 on top, whose RowData is 20000.
    sort.Click(grid, 2);  // and back, descending
    view.Sync();
    QCOMPARE(view.Model()->data(view.Model()->index(0, 2)).toString(),
             QStringLiteral("MSCU1019999"));
    QCOMPARE(grid.RowData(2), 20000);

    view.scrollToBottom();
    QVERIFY(view.RowIsVisible(grid.Rows() - 1));
    QCOMPARE(view.Model()->data(view.Model()->index(19999, 2)).toString(),
             QStringLiteral("MSCU1000000"));
}

void GridViewTest::columnsWidenToTheirWidestText() {
    // A port summary in narrow twips: every figure and title must be read whole.
    Grid grid;
    grid.SetFormatString("<Port|>Units|>Total Weight");
    // 300 twips is about 20 px at 96 dpi, too narrow for these texts, so the view has to widen the
    // columns.
    for (int c = 0; c < 3; ++c) grid.SetColWidth(c, 300);
    grid.AddItem("Algeciras [ESALG]\t13456\t58.2");
    grid.AddItem("Totals o/b\t213456\t1234567.8");
    grid.SetCellFontBold(2, 0, true);
    GridView view(grid);
    QAbstractItemModelTester tester(view.Model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(view.textElideMode(), Qt::ElideNone);
    // Grid rows 1 and 2 are the body here, under the single title row; the bold Totals cell is
    // measured with its bold font.
    for (int row : {1, 2})
        for (int col = 0; col < 3; ++col)
            QVERIFY2(ShowsWholeText(view, row, col),
                     qPrintable(QStringLiteral("%1,%2").arg(row).arg(col)));
    // The header title too: "Total Weight" is wider than any of its figures.
    auto* header = static_cast<FixedRowsHeader*>(view.horizontalHeader());
    QVERIFY(
        FitsText(view, view.columnWidth(2), QStringLiteral("Total Weight"), header->TextRoom()));
    // The grid keeps the width the program set: the least one.
    QCOMPARE(grid.ColWidth(0), 300);

    // A longer text written later widens its column at the next sync.
    const int before = view.columnWidth(1);
    // The texts are read again at each Sync, so a longer figure widens its column.
    grid.SetTextMatrix(1, 1, "12345678901234");
    view.Sync();
    QVERIFY(view.columnWidth(1) > before);
    QVERIFY(ShowsWholeText(view, 1, 1));
    // A refill with short texts only gives the twips back.
    grid.SetRows(1);
    grid.AddItem("A\t1\t2");
    view.Sync();
    QVERIFY(FitsText(view, view.columnWidth(1), QStringLiteral("Units"), header->TextRoom()));
}

void GridViewTest::proportionalTextsAreMeasuredNotCounted() {
    // Fewer bytes can be wider: the widest text is found by measuring.
    Grid grid;
    grid.SetFormatString("A");
    // 15 twips is one pixel at 96 dpi, so every column width here comes from the texts.
    grid.SetColWidth(0, 15);
    grid.AddItem("iiiiiiiiiiii");
    grid.AddItem("WWWWWWW");
    grid.AddItem("1111111111");
    grid.AddItem("-18.0 C");
    GridView view(grid);
    // Seven W's are wider than twelve i's, so counting characters would pick the wrong text.
    QVERIFY(view.fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWW")) >
            view.fontMetrics().horizontalAdvance(QStringLiteral("iiiiiiiiiiii")));
    for (int row = 1; row < grid.Rows(); ++row) QVERIFY(ShowsWholeText(view, row, 0));
}

void GridViewTest::everyHeaderKeepsRoomForTheArrow() {
    Grid grid;
    grid.SetFormatString("<Optional Port|<Carrier");
    grid.SetColWidth(0, 15);
    grid.SetColWidth(1, 15);
    grid.AddItem("x\ty");
    GridView view(grid);
    auto* header = static_cast<FixedRowsHeader*>(view.horizontalHeader());
    const int plain = view.columnWidth(1);
    QVERIFY(FitsText(view, plain, QStringLiteral("Carrier"), header->TextRoom()));

    // Once a header shows an arrow, every header has room for it, so that a
    // click that moves the arrow moves no column.
    grid.SetCellPicture(0, 0, GridPicture::SortAscending, PictureAlignment::Right);
    view.Sync();
    QCOMPARE(view.columnWidth(1), plain + header->ArrowRoom());
    QVERIFY(FitsText(view, view.columnWidth(0), QStringLiteral("Optional Port"),
                     header->TextRoom() + header->ArrowRoom()));
    const int widths[] = {view.columnWidth(0), view.columnWidth(1)};
    // Moving the arrow to the other column leaves both widths unchanged.
    grid.SetCellPicture(0, 0, GridPicture::None);
    grid.SetCellPicture(0, 1, GridPicture::SortDescending, PictureAlignment::Right);
    view.Sync();
    QCOMPARE(view.columnWidth(0), widths[0]);
    QCOMPARE(view.columnWidth(1), widths[1]);
}

void GridViewTest::columnsNeverShrinkBelowTheirTexts() {
    Grid grid;
    FillContainerGrid(grid, 5);
    GridView view(grid);
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* header = static_cast<FixedRowsHeader*>(view.horizontalHeader());
    const int fit = view.columnWidth(2);
    // A width set through the header is written back to the grid in twips, as in the drag test.
    header->resizeSection(2, fit + 40);
    QCOMPARE(view.columnWidth(2), fit + 40);
    QCOMPARE(grid.ColWidth(2), qRound((fit + 40) * 1440.0 / view.logicalDpiX()));
    // A request for 10 px is raised to at least the width of the widest text, a container id.
    header->resizeSection(2, 10);
    QVERIFY(view.columnWidth(2) >=
            view.fontMetrics().horizontalAdvance(QStringLiteral("MSCU1000000")));
    QVERIFY(ShowsWholeText(view, 2, 2));
}

void GridViewTest::byRowSelectsWholeRowsAsTheGridSays_data() {
    // Each step: a click (row >= 0) or a key, with or without Shift; then the
    // grid's Row and RowSel.
    QTest::addColumn<QList<int>>("clicks");  // row, shift, ... (-1 ends)
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("shiftKeys");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("rowSel");
    QTest::newRow("click") << QList<int>{6, 0} << QList<int>{} << false << 6 << 6;
    QTest::newRow("shift click below")
        << QList<int>{6, 0, 10, 1} << QList<int>{} << false << 6 << 10;
    QTest::newRow("shift click above") << QList<int>{6, 0, 3, 1} << QList<int>{} << false << 6 << 3;
    QTest::newRow("arrow down") << QList<int>{6, 0} << QList<int>{Qt::Key_Down} << false << 7 << 7;
    QTest::newRow("shift arrows") << QList<int>{6, 0} << QList<int>{Qt::Key_Down, Qt::Key_Down}
                                  << true << 6 << 8;
    // A shift key press moves RowSel and leaves Row at the anchor: two Shift+Up presses from row 6
    // give Row 6 and RowSel 4.
    QTest::newRow("shift up past the anchor")
        << QList<int>{6, 0} << QList<int>{Qt::Key_Up, Qt::Key_Up} << true << 6 << 4;
    // A plain arrow after a range moves on from RowSel and collapses the range: 9 plus one gives
    // 10 for both.
    QTest::newRow("range then arrow")
        << QList<int>{6, 0, 9, 1} << QList<int>{Qt::Key_Down} << false << 10 << 10;
    // -1 stands for a row found by paging; it is checked against the viewport height below.
    QTest::newRow("page down") << QList<int>{2, 0} << QList<int>{Qt::Key_PageDown} << false << -1
                               << -1;
    QTest::newRow("shift page down")
        << QList<int>{2, 0} << QList<int>{Qt::Key_PageDown} << true << 2 << -1;
}

void GridViewTest::byRowSelectsWholeRowsAsTheGridSays() {
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, keys);
    QFETCH(bool, shiftKeys);
    QFETCH(int, row);
    QFETCH(int, rowSel);
    Grid grid;
    FillContainerGrid(grid, 60);
    grid.SetSelectionMode(SelectionMode::ByRow);
    GridView view(grid);
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QAbstractItemModelTester tester(view.Model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The clicks land in columns 1, 3 and 2 (1 + i % 3 for i = 0, 2, 4), yet ByRow must still
    // select whole rows.
    for (int i = 0; i + 1 < clicks.size(); i += 2) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton,
                          clicks[i + 1] ? Qt::ShiftModifier : Qt::NoModifier,
                          InBody(view, clicks[i], 1 + i % 3));
    }
    for (const int key : keys)
        QTest::keyClick(&view, Qt::Key(key), shiftKeys ? Qt::ShiftModifier : Qt::NoModifier);
    // -1: a page below row 2, give or take a row, as the view counts it.
    const int page = view.viewport()->height() / view.rowHeight(0);
    if (rowSel < 0) {
        QVERIFY2(std::abs(grid.RowSel() - (2 + page)) <= 2,
                 qPrintable(QString::number(grid.RowSel())));
        // Once it is within tolerance, the actual RowSel becomes the expected value, and a -1 for
        // Row means Row moved with it.
        rowSel = grid.RowSel();
    }
    if (row < 0) row = rowSel;

    QCOMPARE(grid.Row(), row);
    QCOMPARE(grid.RowSel(), rowSel);
    // In ByRow mode the columns always span from 0 to the last column, whatever column was
    // clicked.
    QCOMPARE(grid.Col(), 0);
    QCOMPARE(grid.ColSel(), grid.Cols() - 1);
    QCOMPARE(HighlightedRows(view), RowsBetween(row, rowSel));
    QCOMPARE(grid.Clip(), RowsText(grid, row, rowSel));
}

void GridViewTest::byRowRangeSurvivesAHandlerThatSelectsTheCurrentRow() {
    // As the main window does: a change of the current row selects that row.
    Grid grid;
    FillContainerGrid(grid, 30);
    grid.SetSelectionMode(SelectionMode::ByRow);
    GridView view(grid);
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy rowChanges(&view, &GridView::CurrentRowChanged);
    // The handler reselects the current row by itself. The shift-click only extends RowSel, so Row
    // stays at 5, the handler does not run again, and the range survives.
    connect(&view, &GridView::CurrentRowChanged, &view, [&](int row) {
        grid.SelectRange(row, 0, row, grid.Cols() - 1);
        view.Sync();
    });

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, InBody(view, 5, 2));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, InBody(view, 9, 3));
    QCoreApplication::processEvents();
    // Only the first click changes the current row; the shift-click extends RowSel and emits no
    // row change.
    QCOMPARE(rowChanges.count(), 1);  // the click, not the extension
    QCOMPARE(grid.Row(), 5);
    QCOMPARE(grid.RowSel(), 9);
    QCOMPARE(HighlightedRows(view), RowsBetween(5, 9));
    QCOMPARE(grid.Clip(), RowsText(grid, 5, 9));

    // Shift+Down extends the same range on from RowSel 9 to 10.
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    QCOMPARE(HighlightedRows(view), RowsBetween(5, 10));
    QCOMPARE(grid.Clip(), RowsText(grid, 5, 10));
}

void GridViewTest::copyKeysAskForACopy() {
    Grid grid;
    FillContainerGrid(grid, 10);
    grid.SetSelectionMode(SelectionMode::ByRow);
    // In ByRow mode the range from grid row 3 to row 4 in column 0 copies both rows whole.
    grid.SelectRange(3, 0, 4, 0);
    GridView view(grid);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    // Nothing connected: the view copies the selection itself.
    QTest::keySequence(&view, QKeySequence::Copy);
    // With no receiver, the view copies the selection itself, in Clip's format, decoded from the
    // code page.
    QCOMPARE(QGuiApplication::clipboard()->text(), FromCodePage(RowsText(grid, 3, 4)));

    // Connected: the owner copies.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // The spy is itself a connection, so from here on the view only emits CopyRequested and leaves
    // the clipboard as it was.
    QSignalSpy copies(&view, &GridView::CopyRequested);
    QTest::keySequence(&view, QKeySequence::Copy);
    QCOMPARE(copies.count(), 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

void GridViewTest::tabMovesTheFocusOut() {
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* before = new QLineEdit(&form);
    Grid grid;
    FillContainerGrid(grid, 10);
    auto* view = new GridView(grid, &form);
    auto* after = new QLineEdit(&form);
    layout->addWidget(before);
    layout->addWidget(view);
    layout->addWidget(after);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    grid.SetRow(3);
    view->Sync();

    view->setFocus();
    // Tab and Backtab move the focus to the neighbouring widgets instead of moving the current
    // cell.
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), before);
    // The current cell stays at grid row 3, column 0 after both keys.
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.Col(), 0);
}

void GridViewTest::keysAskForTheDropDownAndTheRow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("dropDown");
    // F4 and Alt+Down ask for the drop-down; Return and keypad Enter activate the row.
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier) << true;
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
}

void GridViewTest::keysAskForTheDropDownAndTheRow() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, dropDown);
    Grid grid;
    FillContainerGrid(grid, 20);
    grid.SetSelectionMode(SelectionMode::ByRow);
    GridView view(grid);
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The click makes grid row 7, column 2 current; these are the values the signals report.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, InBody(view, 7, 2));
    QSignalSpy dropDowns(&view, &GridView::DropDownRequested);
    QSignalSpy activations(&view, &GridView::RowActivated);

    QTest::keyClick(&view, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(dropDowns.count(), dropDown ? 1 : 0);
    QCOMPARE(activations.count(), dropDown ? 0 : 1);
    if (dropDown)
        QCOMPARE(dropDowns.at(0).at(0).toInt(), 2);
    else
        QCOMPARE(activations.at(0).at(0).toInt(), 7);
    // Neither moved the selection.
    QCOMPARE(grid.Row(), 7);
    QCOMPARE(grid.RowSel(), 7);
}

void GridViewTest::clickOnTheCurrentRowIsReported() {
    Grid grid;
    FillContainerGrid(grid, 6);
    grid.SetSelectionMode(SelectionMode::ByRow);
    // Grid row 2 is the first body row, so the first click below lands on the row that is already
    // current.
    grid.SetRow(2);  // after a load the first body row is already current
    GridView view(grid);
    view.resize(600, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy rowChanges(&view, &GridView::CurrentRowChanged);
    QSignalSpy rowClicks(&view, &GridView::RowClicked);
    int rowWhenClicked = -1;
    connect(&view, &GridView::RowClicked, &view, [&] { rowWhenClicked = grid.Row(); });

    // A click on the current row emits RowClicked but no CurrentRowChanged.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, InBody(view, 2, 3));
    QCOMPARE(rowChanges.count(), 0);
    QCOMPARE(rowClicks.count(), 1);
    QCOMPARE(rowClicks.at(0).at(0).toInt(), 2);
    // A click on another row emits both signals, and the grid's Row has already moved when the
    // RowClicked handler runs.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, InBody(view, 4, 0));
    QCOMPARE(rowClicks.count(), 2);
    QCOMPARE(rowClicks.at(1).at(0).toInt(), 4);
    QCOMPARE(rowWhenClicked, 4);  // the selection had followed
    QCOMPARE(rowChanges.count(), 1);

    // Double clicks: on a body cell, and below the last row.
    QSignalSpy doubleClicks(&view, &GridView::CellDoubleClicked);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, InBody(view, 5, 1));
    // This point near the bottom of the viewport lies below the sixth and last body row, so the
    // double click reports row -1.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {},
                       QPoint(5, view.viewport()->height() - 2));
    QCOMPARE(doubleClicks.count(), 2);
    QCOMPARE(doubleClicks.at(0).at(0).toInt(), 5);
    QCOMPARE(doubleClicks.at(0).at(1).toInt(), 1);
    QCOMPARE(doubleClicks.at(1).at(0).toInt(), -1);
}

}  // namespace quaymark

// QTEST_MAIN supplies main() with an application object and runs each test slot. The moc include
// provides the Q_OBJECT code for a class declared in this .cpp file.
QTEST_MAIN(quaymark::GridViewTest)
#include "grid_view_test.moc"
