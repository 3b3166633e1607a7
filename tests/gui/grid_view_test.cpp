#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>

#include "grid/grid.h"
#include "grid/header_sort.h"
#include "gui/grid/fixed_rows_header.h"
#include "gui/grid/grid_model.h"
#include "gui/grid/grid_view.h"

namespace quaymark {

namespace {

// A grid laid out like the container grid: header row, filter row, body.
void FillContainerGrid(Grid& grid, int rows) {
    grid.SetRedraw(false);
    grid.SetFormatString("<Disch Port|^Bay|<Container Id|>Weight");
    grid.SetFixedRows(2);
    grid.SetRows(2);
    for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(1, c, "(All)");
    for (int i = 0; i < rows; ++i) {
        grid.AddItem("P" + std::to_string(i % 7) + "\t" + std::to_string(i % 40) + "\tMSCU" +
                     std::to_string(1000000 + i) + "\t" + std::to_string((i * 7919) % 30000));
        grid.SetRowData(grid.Rows() - 1, i + 1);
    }
    grid.SetRedraw(true);
}

QPoint InHeader(GridView& view, int row, int col) {
    auto* header = static_cast<FixedRowsHeader*>(view.horizontalHeader());
    return header->viewport()->mapFrom(&view, view.CellRect(row, col).center());
}

}  // namespace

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
};

void GridViewTest::modelPassesTheModelTester() {
    Grid grid;
    FillContainerGrid(grid, 30);
    GridView view(grid);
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
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Container Id"));
    QCOMPARE(model.headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("MSCU1000000"));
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
    QVERIFY(grid.TopRow() > 200);
    QVERIFY(!view.RowIsVisible(2));
    QVERIFY(view.RowIsVisible(grid.Rows() - 1));
    QVERIFY(view.RowIsVisible(1));
    // The filter row sits between the header row and the body.
    const QRect header = view.CellRect(0, 1);
    const QRect filter = view.CellRect(1, 1);
    QVERIFY(!filter.isEmpty());
    QCOMPARE(filter.top(), header.bottom() + 1);
    QVERIFY(filter.bottom() < view.viewport()->geometry().top());

    grid.SetTopRow(50);
    view.Sync();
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

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, InHeader(view, 0, 2));
    QCOMPARE(headerClicks.count(), 1);
    QCOMPARE(headerClicks.at(0).at(0).toInt(), 2);
    QCOMPARE(filterClicks.count(), 0);
    QCOMPARE(grid.MouseRow(), 0);
    QCOMPARE(grid.MouseCol(), 2);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, InHeader(view, 1, 3));
    QCOMPARE(headerClicks.count(), 1);
    QCOMPARE(filterClicks.count(), 1);
    QCOMPARE(filterClicks.at(0).at(0).toInt(), 1);
    QCOMPARE(filterClicks.at(0).at(1).toInt(), 3);
    const QRect cell = view.CellRect(1, 3);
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
    const QPoint edge(header->sectionViewportPosition(1) + before - 1, 5);

    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(header->viewport(), edge + QPoint(30, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, edge + QPoint(30, 0));
    QCOMPARE(headerClicks.count(), 0);
    QCOMPARE(view.columnWidth(1), before + 30);
    QCOMPARE(grid.ColWidth(1), qRound((before + 30) * 1440.0 / view.logicalDpiX()));
}

void GridViewTest::columnWidthsComeFromTwips() {
    Grid grid;
    FillContainerGrid(grid, 5);
    grid.SetColWidth(0, 1200);
    grid.SetColWidth(2, 0);
    GridView view(grid);
    QCOMPARE(view.columnWidth(0), qRound(1200 * view.logicalDpiX() / 1440.0));
    QCOMPARE(view.columnWidth(1), qRound(Grid::kDefaultColWidth * view.logicalDpiX() / 1440.0));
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

    grid.SelectRange(7, 1, 5, 2);
    view.Sync();
    QCOMPARE(view.currentIndex(), model.index(5, 1));
    QVERIFY(view.selectionModel()->isSelected(model.index(3, 2)));
    QVERIFY(!view.selectionModel()->isSelected(model.index(6, 1)));
    QCOMPARE(rowChanges.count(), 1);
    QCOMPARE(rowChanges.at(0).at(0).toInt(), 7);

    const QModelIndex target = model.index(10, 3);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(target).center());
    QCOMPARE(grid.Row(), 12);
    QCOMPARE(grid.Col(), 3);
    QCOMPARE(grid.RowSel(), 12);
    QCOMPARE(rowChanges.count(), 2);
    QCOMPARE(rowChanges.at(1).at(0).toInt(), 12);

    const QModelIndex end = model.index(13, 1);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      view.visualRect(end).center());
    QCOMPARE(grid.Row(), 15);
    QCOMPARE(grid.RowSel(), 12);
    QCOMPARE(grid.Col(), 1);
    QCOMPARE(grid.ColSel(), 3);
    const std::string clip = grid.Clip();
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
    connect(&view, &GridView::HeaderClicked, &view, [&](int col) { sort.Click(grid, col); });
    auto* header = static_cast<FixedRowsHeader*>(view.horizontalHeader());

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, InHeader(view, 0, 3));
    view.Sync();
    GridModel& model = *view.Model();
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("0"));
    QCOMPARE(model.data(model.index(49, 3)).toString(), QStringLiteral("29246"));
    QCOMPARE(model.headerData(3, Qt::Horizontal, GridModel::PictureRole).toInt(),
             int(GridPicture::SortAscending));
    QVERIFY(model.headerData(3, Qt::Horizontal, Qt::DecorationRole).value<QPixmap>().width() > 0);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, InHeader(view, 0, 3));
    view.Sync();
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("29246"));
    QCOMPARE(model.headerData(3, Qt::Horizontal, GridModel::PictureRole).toInt(),
             int(GridPicture::SortDescending));
    // The filter row did not move with the sorted rows.
    QCOMPARE(model.CellData(1, 3, Qt::DisplayRole).toString(), QStringLiteral("(All)"));
}

void GridViewTest::textsAreShownAsWindows1252() {
    Grid grid;
    grid.SetFormatString("Name");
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
    QVERIFY(!view.updatesEnabled());
    grid.AddItem("A\t1\tB\t2");
    QCoreApplication::processEvents();
    QCOMPARE(view.Model()->rowCount(), 3);
    grid.SetRedraw(true);
    QCoreApplication::processEvents();
    QCOMPARE(view.Model()->rowCount(), 4);
    QVERIFY(view.updatesEnabled());
}

void GridViewTest::mergedCellsBecomeSpans() {
    Grid grid;
    grid.SetFormatString("^|^Deck|^Deck|^Hold");
    grid.SetMergeRow(0, true);
    grid.SetMergeCol(0, true);
    grid.AddItem("POL A\t1\t2\t3");
    grid.AddItem("POL A\t4\t5\t6");
    grid.AddItem("POL B\t7\t8\t9");
    GridView view(grid);
    QCOMPARE(view.rowSpan(0, 0), 2);
    QCOMPARE(view.rowSpan(2, 0), 1);
    QCOMPARE(view.CellRect(0, 1), view.CellRect(0, 2));
    QCOMPARE(view.CellRect(0, 1).width(), view.columnWidth(1) + view.columnWidth(2));
    grid.SetTextMatrix(2, 0, "POL B");
    view.Sync();
    QCOMPARE(view.rowSpan(0, 0), 1);
    QCOMPARE(view.rowSpan(1, 0), 2);
}

void GridViewTest::viewOutlivesItsGrid() {
    auto grid = std::make_unique<Grid>();
    FillContainerGrid(*grid, 10);
    GridView view(*grid);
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

}  // namespace quaymark

QTEST_MAIN(quaymark::GridViewTest)
#include "grid_view_test.moc"
