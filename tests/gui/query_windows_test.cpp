// The query window and the container data analysis on a generated plan:
// Run, Transfer and Remove Filter through the main window, stored queries
// read back, the checks' table with fold and unfold, Copy and Print, and the
// menu items that open them.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <string>

#include "grid/grid.h"
#include "gui/main_window/main_window.h"
#include "gui/query/analysis_window.h"
#include "gui/query/query_window.h"
#include "main_window_rig.h"
#include "platform/settings.h"
#include "query/analysis_grid.h"
#include "query/query.h"
#include "reports/paged_report.h"
#include "session/workspace.h"
#include "store/container_fields.h"
#include "window_test_doubles.h"

namespace quaymark {
namespace {

using test::Text;

// Tests the query window and the container data analysis window against a 300-container plan. The
// plan is generated with a fixed seed and opened in a main-window rig before every test. On the
// query side, a Run marks matching containers in the store and reports the count. Transfer filters
// the main grid, and the Remove Filter menu item restores it; a closed window's query is stored in
// the workspace settings and the next window reads it back. The analysis window runs its checks
// once shown, so its tests wait for HasRun before reading the table. Its describe callback feeds
// m_described, which init clears.
constexpr int kPlanContainers = 300;
// The field box entry the tests pick for the discharge port; the read-back test expects this
// entry's text to be "Discharge Port".
constexpr int kDischargePortItem = 1;

}  // namespace

// Qt Test calls init before and cleanup after each private slot, so every test works on a freshly
// opened plan.
class QueryWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void runMarksTheMatchesAndTransferFiltersTheMainGrid();
    void aRunIsStoredAndReadBackByTheNextWindow();
    void analysisListsTheChecksAndUnfoldsFindings();
    void analysisCopyAndPrint();
    void menuItemsOpenBothWindows();

  private:
    // The window forwards its result text to the main window's ShowQueryResult and is parented to
    // the main window.
    std::unique_ptr<QueryWindow> NewQueryWindow();
    // The describe callback records container numbers in m_described instead of showing anything,
    // so tests can check which row a click described.
    std::unique_ptr<AnalysisWindow> NewAnalysisWindow(ReportPreviewOpener preview = {});
    // Line 1 asks for the discharge port of container 1; returns that port.
    std::string AskForFirstPort(QueryWindow& window);
    // Scans containers 1 to ContainerCount, because container numbers start at 1 here.
    int CountWithPort(const std::string& port) const;
    // Valid only between init and cleanup, while m_rig exists.
    Workspace& Plan() const { return *m_rig->workspace; }

    std::unique_ptr<test::MainWindowRig> m_rig;
    // Container numbers passed to the analysis window's describe callback, in click order.
    std::vector<int> m_described;
};

void QueryWindowsTest::init() {
    PlanOptions options;
    options.containers = kPlanContainers;
    // A fixed seed gives the same plan in every test, so counts such as the ones for the first
    // port are stable.
    options.seed = 7;
    m_rig = std::make_unique<test::MainWindowRig>(options, test::IsoTypes::Shipped);
    m_rig->Open(m_rig->plan);
    QCOMPARE(Plan().store.ContainerCount(), kPlanContainers);
    // Cleared so one test's clicks never show up in another.
    m_described.clear();
}

// Dropping the rig destroys the main window and workspace, so nothing from one test survives into
// the next init.
void QueryWindowsTest::cleanup() { m_rig.reset(); }

std::unique_ptr<QueryWindow> QueryWindowsTest::NewQueryWindow() {
    // The lambda keeps a raw pointer to the main window; it is only valid while the rig owns that
    // window.
    MainWindow* main = m_rig->window.get();
    return std::make_unique<QueryWindow>(
        QueryWindowSources{Plan(),
                           [main](const std::string& text) { main->ShowQueryResult(text); }},
        main);
}

std::unique_ptr<AnalysisWindow> QueryWindowsTest::NewAnalysisWindow(ReportPreviewOpener preview) {
    return std::make_unique<AnalysisWindow>(
        AnalysisWindowSources{
            Plan(), m_rig->boxes, std::move(preview),
            [this](int container, const QPoint&) { m_described.push_back(container); }},
        m_rig->window.get());
}

std::string QueryWindowsTest::AskForFirstPort(QueryWindow& window) {
    // The expected port comes straight from the store, so the test does not depend on how the
    // window lists values.
    const std::string port(Plan().store.Field(1, FieldDischargePort));
    const QueryWindow::LineControls& line = window.Line(0);
    line.field->setCurrentIndex(kDischargePortItem);
    window.ChooseField(0, kDischargePortItem);
    // The value box offers the field's values.
    if (line.value->findText(Text(port)) < 0) return {};
    // An empty return tells the caller the port was not offered; callers check for this.
    line.value->setEditText(Text(port));
    return port;
}

int QueryWindowsTest::CountWithPort(const std::string& port) const {
    int count = 0;
    for (int i = 1; i <= Plan().store.ContainerCount(); ++i)
        count += Plan().store.Field(i, FieldDischargePort) == port;
    return count;
}

void QueryWindowsTest::runMarksTheMatchesAndTransferFiltersTheMainGrid() {
    auto window = NewQueryWindow();
    const std::string port = AskForFirstPort(*window);
    QVERIFY(!port.empty());
    const int expected = CountWithPort(port);
    // The port must match some containers but not all of them, so that Transfer visibly shrinks
    // the main grid.
    QVERIFY(expected > 0 && expected < kPlanContainers);

    window->GetButtons().run->click();
    // The result grid has one header row above the matches.
    QCOMPARE(window->Result().Rows() - 1, expected);
    QVERIFY2(window->ResultLabel()->text().startsWith(
                 QStringLiteral(" Found %1 units; 20FT = ").arg(expected)),
             qPrintable(window->ResultLabel()->text()));
    // Every container is checked: QueryMatch must be set exactly for those whose port matches.
    for (int i = 1; i <= Plan().store.ContainerCount(); ++i)
        QCOMPARE(Plan().store.QueryMatch(i), Plan().store.Field(i, FieldDischargePort) == port);
    // A run alone leaves the main grid as it was.
    const Grid& mainGrid = m_rig->window->Containers().Table();
    // The main grid carries two rows beyond the containers, so 300 containers give 302 rows.
    QCOMPARE(mainGrid.Rows() - 2, kPlanContainers);

    // Transfer hides the query window, cuts the main grid down to the matches and shows the query
    // label with the condition as its tooltip.
    window->GetButtons().transfer->click();
    QVERIFY(!window->isVisible());
    QCOMPARE(mainGrid.Rows() - 2, expected);
    QVERIFY(m_rig->window->QueryLabel()->isVisibleTo(m_rig->window.get()));
    QCOMPARE(m_rig->window->QueryLabel()->toolTip(), Text("Discharge Port (=) " + port));

    // Remove Filter brings back all rows and hides the label again.
    m_rig->window->Menus().removeFilter->trigger();
    QCOMPARE(mainGrid.Rows() - 2, kPlanContainers);
    QVERIFY(!m_rig->window->QueryLabel()->isVisibleTo(m_rig->window.get()));
}

void QueryWindowsTest::aRunIsStoredAndReadBackByTheNextWindow() {
    std::string port;
    {
        auto window = NewQueryWindow();
        port = AskForFirstPort(*window);
        window->Relation(0)->setCurrentIndex(1);  // OR before an unused line: back to AND
        window->GetButtons().run->click();
        // After the run, the relation before the unused line reads AND again.
        QCOMPARE(window->Relation(0)->currentText(), QStringLiteral("AND"));
        window->GetButtons().close->click();
    }
    // The query is stored only once the window is closed; it is read as at most 255 characters.
    const std::string stored = Plan().settings.ReadSetting("Config", "0Query", "", 255);
    QCOMPARE(stored, "1|0|" + port + "|0||0|0||0||0|0||0||0|0");
    // One stored query is counted.
    QCOMPARE(Plan().settings.ReadSetting("Counts", "Query", "", 255), std::string("1"));

    auto again = NewQueryWindow();
    QCOMPARE(again->Line(0).field->currentText(), QStringLiteral("Discharge Port"));
    QCOMPARE(again->Line(0).value->currentText(), Text(port));
    // Clear empties the current query without touching the stored one, which the arrows below
    // still reach.
    again->GetButtons().clear->click();
    QCOMPARE(again->CurrentQuery(), Query{});
    // The arrows say they step through the stored queries.
    QCOMPARE(again->GetButtons().previous->toolTip(), QStringLiteral("Previous stored query"));
    QCOMPARE(again->GetButtons().next->toolTip(), QStringLiteral("Next stored query"));
    again->GetButtons().previous->click();  // wraps to the last entry, which is empty
    QCOMPARE(again->CurrentQuery(), Query{});
    // Stepping forward from the wrapped position returns to the stored query.
    again->GetButtons().next->click();
    QCOMPARE(again->Line(0).value->currentText(), Text(port));
}

void QueryWindowsTest::analysisListsTheChecksAndUnfoldsFindings() {
    // Container 2 takes the Id of container 1: one group of the same Id.
    CargoStore& store = Plan().store;
    // The Id is copied into a string before SetField, so the value written does not rest on a view
    // into the field it overwrites.
    store.SetField(2, FieldContainerId, std::string(store.Field(1, FieldContainerId)));
    auto window = NewAnalysisWindow();
    window->show();
    // The checks run after show, so the test polls until HasRun instead of reading the table at
    // once.
    QTRY_VERIFY(window->HasRun());
    const Grid& table = window->Analysis();
    int titles = 0, total = 0, sameIdRow = -1;
    // Row 0 is the header. Each check's title row holds that check's count in column 0, and the
    // counts are summed for the status label.
    for (int row = 1; row < table.Rows(); ++row) {
        if (!IsCheckTitleRow(table, row)) continue;
        ++titles;
        total += std::stoi(table.TextMatrix(row, 0));
        if (table.TextView(row, 1) == "Containers with same Id number") sameIdRow = row;
    }
    // The analysis lists twelve checks.
    QCOMPARE(titles, 12);
    QCOMPARE(window->StatusLabel()->text(), Text(AnalysisStatusText(total)));
    QVERIFY(window->HintLabel()->isVisibleTo(window.get()));
    QVERIFY(!window->ProgressFrame()->isVisibleTo(window.get()));
    QVERIFY(sameIdRow > 0);
    // Containers 1 and 2 now share an Id, so the title row's data is at least 2.
    QVERIFY(table.RowData(sameIdRow) >= 2);
    // A detail row starts folded, with a height of 0 in the grid.
    QCOMPARE(table.RowHeight(sameIdRow + 1), 0);

    // The view shows a detail row only once it is unfolded (view rows start
    // under the header row).
    const QTableView* view = window->AnalysisView();
    // View row sameIdRow is grid row sameIdRow + 1, the detail row, and it is compared with the
    // title row at view row sameIdRow - 1.
    QVERIFY(view->rowHeight(sameIdRow) < view->rowHeight(sameIdRow - 1));
    // Clicking a title row unfolds its detail row to the title's height and switches the title
    // picture to GroupUnfolded.
    window->ClickRow(sameIdRow, QPoint());
    QCOMPARE(table.RowHeight(sameIdRow + 1), table.RowHeight(sameIdRow));
    QCOMPARE(view->rowHeight(sameIdRow), view->rowHeight(sameIdRow - 1));
    QCOMPARE(table.CellPicture(sameIdRow, 0), GridPicture::GroupUnfolded);
    // Clicking a detail row describes the container whose number that row carries as its data.
    window->ClickRow(sameIdRow + 1, QPoint());
    QCOMPARE(m_described, std::vector<int>{table.RowData(sameIdRow + 1)});
    // A second click on the title folds the detail row again.
    window->ClickRow(sameIdRow, QPoint());
    QCOMPARE(table.RowHeight(sameIdRow + 1), 0);
    QVERIFY(view->rowHeight(sameIdRow) < view->rowHeight(sameIdRow - 1));
    window->CloseButton()->click();
    QVERIFY(!window->isVisible());
}

void QueryWindowsTest::analysisCopyAndPrint() {
    int opened = 0;
    // Starts as a kind the analysis never reports, so the comparison shows the callback really set
    // it.
    ReportKind kind = ReportKind::ContainerList;
    std::string caption;
    auto window = NewAnalysisWindow([&](PagedReport& report) {
        ++opened;
        kind = report.Kind();
        caption = report.Caption();
    });
    window->show();
    QTRY_VERIFY(window->HasRun());
    QVERIFY(window->PrintButton()->isEnabled());
    QVERIFY(window->ExcelButton()->isVisibleTo(window.get()));
    // Print hands the report to the preview opener once, as a DataAnalysis report with its
    // caption.
    window->PrintButton()->click();
    QCOMPARE(opened, 1);
    QCOMPARE(kind, ReportKind::DataAnalysis);
    QCOMPARE(caption, std::string("Container Data Analysis"));

    // Copy shows one message box. The clipboard then holds one CRLF fewer than the grid has rows,
    // as when the rows are joined by CRLF with none after the last.
    window->CopyButton()->click();
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t{1});
    QCOMPARE(m_rig->boxes.shown[0].title, QStringLiteral("Container Data Analysis"));
    QCOMPARE(QApplication::clipboard()->text().count(QStringLiteral("\r\n")),
             window->Analysis().Rows() - 1);
}

void QueryWindowsTest::menuItemsOpenBothWindows() {
    const MainMenus& menus = m_rig->window->Menus();
    QVERIFY(menus.createQuery->isEnabled());
    QVERIFY(menus.analyse->isEnabled());
    QStringList seen;
    // Runs inside the modal window's own event loop. It waits for the modal to appear, and for the
    // analysis window it also waits for the checks to finish before closing.
    auto closeWhenShown = [&seen] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* analysis = qobject_cast<AnalysisWindow*>(modal)) QTRY_VERIFY(analysis->HasRun());
        seen << modal->windowTitle();
        modal->close();
    };
    // The timer is armed before the trigger, because the trigger returns only once the modal
    // window is closed.
    QTimer::singleShot(0, closeWhenShown);
    menus.createQuery->trigger();
    QTimer::singleShot(0, closeWhenShown);
    menus.analyse->trigger();
    QCOMPARE(seen,
             (QStringList{QStringLiteral("Query"), QStringLiteral("Container Data Analysis")}));
}

}  // namespace quaymark

// QTEST_MAIN builds the application object and runs every private slot in order.
QTEST_MAIN(quaymark::QueryWindowsTest)
#include "query_windows_test.moc"
