// The OOG summary and the container remarks windows on a generated plan: as
// the Reports menu opens them, the remark kind box, the sorts, Copy and Print.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gui/grid/grid_view.h"
#include "gui/main_window/main_window.h"
#include "gui/reports/container_remarks_window.h"
#include "gui/reports/oog_summary_window.h"
#include "main_window_rig.h"
#include "plan_generator.h"
#include "platform/numbers.h"
#include "reports/paged_report.h"
#include "reports/recording_surface.h"
#include "session/startup.h"
#include "session/workspace.h"
#include "store/container_fields.h"
#include "temp_folder.h"
#include "window_test_doubles.h"

namespace quaymark {
namespace {

using test::ClickCell;
using test::Text;

// Tests the OOG summary and container remarks windows, both StatisticsListWindow, against a
// 300-container plan generated with a fixed seed. init builds the rig but opens no plan, so each
// test calls OpenPlan first, and the menu test can see the Reports menu disabled beforehand. A
// window is reached in one of two ways. OpenFromMenu triggers a Reports item and reads the modal
// window from a zero timer into a SeenWindow. ShowWindow builds the window directly over the main
// window and waits until it is exposed. Expected values are counted straight from store fields and
// compared with the grid's body rows and cells.
constexpr int kPlanContainers = 300;
// The OOG summary column holding the weight, which LeadingNumber reads for the sort checks.
constexpr int kWeightColumn = 11;
// The remarks list column holding the container Id; the OOG summary has its Id in column 2.
constexpr int kIdColumn = 1;

// The remark fields in the order of the kind box.
constexpr std::array<int, kRemarkKindCount> kRemarkFields = {
    FieldHandlingInstructions, FieldSpecialInstructions, FieldLoadingRemark, FieldCommodity,
    FieldSpecialInformation};

// What a window that the menu opened showed before it was closed.
struct SeenWindow {
    // Stays false when no StatisticsListWindow was modal when the timer fired.
    bool opened = false;
    // Defaults to ContainerList, a kind neither window reports, so a match proves the window was
    // read.
    ReportKind kind = ReportKind::ContainerList;
    QString caption;
    // Body rows of the window's list, read before the window is closed.
    int rows = 0;
};

// Rows below the fixed header rows; a grid left with only its header gives 0.
int BodyRows(const Grid& grid) { return grid.Rows() - grid.FixedRows(); }

// The texts of a column's body cells, top down.
std::vector<std::string> ColumnTexts(const Grid& grid, int col) {
    std::vector<std::string> texts;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        texts.emplace_back(grid.TextView(row, col));
    return texts;
}

// The whole grid as Copy puts it on the clipboard.
QString GridAsClip(const Grid& grid) {
    // Fixed rows are included, with cells joined by a tab and rows by CRLF and nothing after the
    // last row. A two-by-two grid a, b / c, d gives "a\tb\r\nc\td".
    QStringList rows;
    for (int row = 0; row < grid.Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.Cols(); ++col) cells << Text(grid.TextView(row, col));
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows.join(QStringLiteral("\r\n"));
}

}  // namespace

// Every test starts from a fresh rig, and only tests that open a plan have containers.
class RemarksWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void oogSummaryOpensFromTheMenu();
    void oogSummaryOfAPlanWithoutOversize();
    void clickingWeightTwiceSortsDescending();
    void remarksOpenFromTheMenu();
    void kindBoxRefillsTheRemarks_data();
    void kindBoxRefillsTheRemarks();
    void remarksHeaderClickSorts();
    void copyPutsTheWholeTableOnTheClipboard_data();
    void copyPutsTheWholeTableOnTheClipboard();
    void printOpensTheStatisticsPages_data();
    void printOpensTheStatisticsPages();
    void menuItemsFollowTheLoadedPlan();

  private:
    // Opens the bytes through the rig and checks the container count, which is 300 unless a
    // smaller plan is passed.
    void OpenPlan(const std::string& bytes, int containers = kPlanContainers);
    // Triggers a Reports item and closes the window it opens.
    SeenWindow OpenFromMenu(QAction* action);
    // The window of kind over the main window, shown.
    std::unique_ptr<StatisticsListWindow> ShowWindow(ReportKind kind,
                                                     ReportPreviewOpener preview = {});
    // Calls the predicate for containers 1 to ContainerCount and counts the true answers.
    int CountContainers(const std::function<bool(int)>& counted) const;
    // A view into the store, valid only while that field is left unchanged.
    std::string_view FieldOf(int container, int field) const {
        return m_rig->workspace->store.Field(container, field);
    }
    int CountWithField(int field) const {
        return CountContainers([&](int i) { return !FieldOf(i, field).empty(); });
    }
    // An oversize container is one whose height field reads "OOG".
    int CountOversize() const {
        return CountContainers([&](int i) { return FieldOf(i, FieldHeight) == "OOG"; });
    }

    std::unique_ptr<test::MainWindowRig> m_rig;
};

void RemarksWindowsTest::init() {
    PlanOptions options;
    options.containers = kPlanContainers;
    // The same seed as the plan the rig generates, so OpenPlan with planBytes gives 300
    // containers.
    options.seed = 11;
    m_rig = std::make_unique<test::MainWindowRig>(options, test::IsoTypes::Shipped);
}

void RemarksWindowsTest::cleanup() { m_rig.reset(); }

void RemarksWindowsTest::OpenPlan(const std::string& bytes, int containers) {
    m_rig->OpenBytes(bytes);
    QCOMPARE(m_rig->workspace->store.ContainerCount(), containers);
}

SeenWindow RemarksWindowsTest::OpenFromMenu(QAction* action) {
    SeenWindow seen;
    // The timer dies with this scope, so a window that never opens leaves no
    // callback behind.
    QObject scope;
    // The lambda runs inside the modal window's event loop while trigger is still blocked, and it
    // fills seen through its reference.
    QTimer::singleShot(0, &scope, [&seen] {
        auto* window = qobject_cast<StatisticsListWindow*>(QApplication::activeModalWidget());
        // A disabled menu item opens nothing, so there is no modal window and seen.opened stays
        // false.
        if (!window) return;
        seen.opened = true;
        seen.kind = window->Kind();
        seen.caption = window->windowTitle();
        seen.rows = BodyRows(window->List());
        window->CloseButton()->click();
    });
    // Returns once the window's Close button has been clicked from the timer.
    action->trigger();
    return seen;
}

std::unique_ptr<StatisticsListWindow> RemarksWindowsTest::ShowWindow(ReportKind kind,
                                                                     ReportPreviewOpener preview) {
    // The sources are moved into whichever window is built; the preview opener defaults to empty.
    StatisticsListSources sources{*m_rig->workspace, m_rig->boxes, std::move(preview)};
    std::unique_ptr<StatisticsListWindow> window;
    // OogSummary builds an OogSummaryWindow; any other kind builds a ContainerRemarksWindow.
    if (kind == ReportKind::OogSummary)
        window = std::make_unique<OogSummaryWindow>(std::move(sources), m_rig->window.get());
    else
        window = std::make_unique<ContainerRemarksWindow>(std::move(sources), m_rig->window.get());
    window->show();
    // A window that never gets exposed yields nullptr, and callers check for that with QVERIFY.
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
}

int RemarksWindowsTest::CountContainers(const std::function<bool(int)>& counted) const {
    int count = 0;
    for (int i = 1; i <= m_rig->workspace->store.ContainerCount(); ++i)
        if (counted(i)) ++count;
    return count;
}

void RemarksWindowsTest::oogSummaryOpensFromTheMenu() {
    OpenPlan(m_rig->planBytes);
    const int oversize = CountOversize();
    // The generated plan must hold some oversize containers for the row count to mean anything.
    QVERIFY(oversize > 0);

    const SeenWindow seen = OpenFromMenu(m_rig->window->Menus().oogCargoSummary);

    QVERIFY(seen.opened);
    QCOMPARE(seen.kind, ReportKind::OogSummary);
    QCOMPARE(seen.caption, QStringLiteral("OOG Summary"));
    QCOMPARE(seen.rows, oversize);

    const std::unique_ptr<StatisticsListWindow> window = ShowWindow(ReportKind::OogSummary);
    QVERIFY(window);
    // The cast holds because ShowWindow built an OogSummaryWindow for this kind.
    auto& oog = static_cast<OogSummaryWindow&>(*window);
    QCOMPARE(oog.CountLabel()->text(),
             QStringLiteral("%1 oversize containers were found").arg(oversize));
    // Opened fresh, the summary is sorted by Bay, and the print title says so.
    QCOMPARE(QString::fromStdString(oog.PrintTitle()),
             QStringLiteral("Out Of Gauge containers;   %1 units;  Sorted by: Bay").arg(oversize));
    // Each row is an oversize container, its id in column 2.
    std::set<std::string> ids;
    // Ids are compared as sets, so row order does not affect the check.
    for (int i = 1; i <= kPlanContainers; ++i)
        if (FieldOf(i, FieldHeight) == "OOG") ids.emplace(FieldOf(i, FieldContainerId));
    const std::vector<std::string> shown = ColumnTexts(oog.List(), 2);
    QCOMPARE(std::set<std::string>(shown.begin(), shown.end()), ids);
    QVERIFY(oog.ExcelButton()->isVisible());
}

void RemarksWindowsTest::oogSummaryOfAPlanWithoutOversize() {
    PlanOptions options;
    options.containers = 3;
    options.seed = 11;
    OpenPlan(GeneratePlan(options), 3);
    // The three-container plan from this seed has no oversize container.
    QCOMPARE(CountOversize(), 0);

    const std::unique_ptr<StatisticsListWindow> window = ShowWindow(ReportKind::OogSummary);

    QVERIFY(window);
    QCOMPARE(BodyRows(window->List()), 0);
    // Only the header row is left.
    QCOMPARE(window->List().Rows(), 1);
    QCOMPARE(static_cast<OogSummaryWindow&>(*window).CountLabel()->text(),
             QStringLiteral("No oversize containers in current data"));
}

void RemarksWindowsTest::clickingWeightTwiceSortsDescending() {
    OpenPlan(m_rig->planBytes);
    const std::unique_ptr<StatisticsListWindow> window = ShowWindow(ReportKind::OogSummary);
    QVERIFY(window);
    const Grid& list = window->List();
    QVERIFY(BodyRows(list) > 1);
    // Reads the column again on each call, because sorting reorders the grid in place.
    auto weights = [&] {
        std::vector<double> values;
        for (const std::string& text : ColumnTexts(list, kWeightColumn))
            values.push_back(LeadingNumber(text));
        return values;
    };
    const std::vector<double> opened = weights();
    // The opening order is not already descending, so the final check shows the sort changed it.
    QVERIFY(!std::is_sorted(opened.rbegin(), opened.rend()));

    // The weight is the last column, maybe out of view.
    QScrollBar* across = window->ListView()->horizontalScrollBar();
    // Scrolling to the far right brings the weight column into view before it is clicked.
    across->setValue(across->maximum());
    // Lets the scroll take effect before the click's position is worked out.
    QCoreApplication::processEvents();
    // A body cell sorts as its head does.
    ClickCell(window->ListView(), list.FixedRows(), kWeightColumn);
    const std::vector<double> ascending = weights();
    QVERIFY(std::is_sorted(ascending.begin(), ascending.end()));
    // A second click on the same column, now on its header, turns the sort descending.
    ClickCell(window->ListView(), 0, kWeightColumn);

    const std::vector<double> descending = weights();
    QVERIFY(std::is_sorted(descending.rbegin(), descending.rend()));
    // The first weight is strictly larger than the last, so the descending check is not met by
    // equal values alone.
    QVERIFY(descending.front() > descending.back());
    QCOMPARE(static_cast<OogSummaryWindow&>(*window).Sort().Column(), kWeightColumn);
    QVERIFY(window->PrintTitle().ends_with("Sorted by: Weight"));
}

void RemarksWindowsTest::remarksOpenFromTheMenu() {
    OpenPlan(m_rig->planBytes);
    int remarks = 0;
    // The window caption counts remarks of all five kinds.
    for (int field : kRemarkFields) remarks += CountWithField(field);
    const int handling = CountWithField(FieldHandlingInstructions);
    QVERIFY(handling > 0);

    const SeenWindow seen = OpenFromMenu(m_rig->window->Menus().containerRemarks);

    QVERIFY(seen.opened);
    QCOMPARE(seen.kind, ReportKind::ContainerRemarks);
    QCOMPARE(seen.caption, QStringLiteral("Container Remarks - %1").arg(remarks));
    // The list opens on kind 0, handling instructions, so only those remarks are listed.
    QCOMPARE(seen.rows, handling);
}

void RemarksWindowsTest::kindBoxRefillsTheRemarks_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    // Rows follow the kind box order, which is the order of kRemarkFields.
    QTest::newRow("handling") << 0 << QStringLiteral("Handling Instructions");
    QTest::newRow("special") << 1 << QStringLiteral("Special Instructions");
    QTest::newRow("loading") << 2 << QStringLiteral("Container remark");
    QTest::newRow("goods") << 3 << QStringLiteral("Description of goods");
    QTest::newRow("general") << 4 << QStringLiteral("General Informations");
}

void RemarksWindowsTest::kindBoxRefillsTheRemarks() {
    QFETCH(int, kind);
    QFETCH(QString, name);
    OpenPlan(m_rig->planBytes);
    // The kind is also the index into kRemarkFields, so kind 3 counts commodity fields.
    const int field = kRemarkFields[static_cast<std::size_t>(kind)];
    const int expected = CountWithField(field);
    std::set<std::string> ids;
    for (int i = 1; i <= kPlanContainers; ++i)
        if (!FieldOf(i, field).empty()) ids.emplace(FieldOf(i, FieldContainerId));
    const std::unique_ptr<StatisticsListWindow> window = ShowWindow(ReportKind::ContainerRemarks);
    QVERIFY(window);
    auto& remarks = static_cast<ContainerRemarksWindow&>(*window);
    QComboBox* box = remarks.KindBox();
    QCOMPARE(box->count(), kRemarkKindCount);

    // Away and back, so that every entry is a change of the box.
    box->setCurrentIndex(kind == 0 ? 1 : 0);
    box->setCurrentIndex(kind);

    // Each entry shows the kind's name and its count, for example "Handling Instructions [12]" for
    // twelve remarks.
    const QString entry = QStringLiteral("%1 [%2]").arg(name).arg(expected);
    QCOMPARE(box->currentText(), entry);
    QCOMPARE(box->currentData().toInt(), kind);
    QCOMPARE(static_cast<int>(remarks.ChosenKind()), kind);
    const Grid& list = remarks.List();
    QCOMPARE(BodyRows(list), expected);
    // The remark column's header repeats the chosen entry.
    QCOMPARE(Text(list.TextView(0, 5)), entry);
    const std::vector<std::string> shown = ColumnTexts(list, kIdColumn);
    QCOMPARE(std::set<std::string>(shown.begin(), shown.end()), ids);
    // Only containers that have this remark are listed, so no remark cell is empty.
    for (const std::string& remark : ColumnTexts(list, 5)) QVERIFY(!remark.empty());
}

void RemarksWindowsTest::remarksHeaderClickSorts() {
    OpenPlan(m_rig->planBytes);
    const std::unique_ptr<StatisticsListWindow> window = ShowWindow(ReportKind::ContainerRemarks);
    QVERIFY(window);
    const Grid& list = window->List();
    QVERIFY(BodyRows(list) > 1);
    // The list opens ordered by column 0.
    const std::vector<std::string> bySlot = ColumnTexts(list, 0);
    QVERIFY(std::is_sorted(bySlot.begin(), bySlot.end()));
    const std::vector<std::string> idsBySlot = ColumnTexts(list, kIdColumn);
    // Ids are not already in order, so a later sorted Id column proves a sort happened.
    QVERIFY(!std::is_sorted(idsBySlot.begin(), idsBySlot.end()));

    // A body cell does not sort the remarks.
    ClickCell(window->ListView(), list.FixedRows(), kIdColumn);
    QCOMPARE(ColumnTexts(list, 0), bySlot);

    // The first header click sorts the Ids ascending, and the second click on the same header
    // reverses them.
    ClickCell(window->ListView(), 0, kIdColumn);
    std::vector<std::string> ids = ColumnTexts(list, kIdColumn);
    QVERIFY(std::is_sorted(ids.begin(), ids.end()));
    ClickCell(window->ListView(), 0, kIdColumn);
    ids = ColumnTexts(list, kIdColumn);
    QVERIFY(std::is_sorted(ids.rbegin(), ids.rend()));
    QCOMPARE(static_cast<ContainerRemarksWindow&>(*window).Sort().Column(), kIdColumn);
}

void RemarksWindowsTest::copyPutsTheWholeTableOnTheClipboard_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("OOG summary") << static_cast<int>(ReportKind::OogSummary);
    QTest::newRow("container remarks") << static_cast<int>(ReportKind::ContainerRemarks);
}

void RemarksWindowsTest::copyPutsTheWholeTableOnTheClipboard() {
    QFETCH(int, kind);
    OpenPlan(m_rig->planBytes);
    const std::unique_ptr<StatisticsListWindow> window = ShowWindow(static_cast<ReportKind>(kind));
    QVERIFY(window);
    const Grid& list = window->List();
    QVERIFY(BodyRows(list) > 0);
    // Cleared so that text left by an earlier test cannot pass the comparison.
    QGuiApplication::clipboard()->clear();

    QTest::mouseClick(window->CopyButton(), Qt::LeftButton);

    QCOMPARE(QGuiApplication::clipboard()->text(), GridAsClip(list));
    // After Copy, the current row is the first body row.
    QCOMPARE(list.Row(), list.FixedRows());
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t{1});
    QCOMPARE(m_rig->boxes.shown[0].kind, MessageKind::Information);
    // Titled by the window copied from.
    QCOMPARE(m_rig->boxes.shown[0].title, window->windowTitle());
    QCOMPARE(m_rig->boxes.shown[0].text, QStringLiteral("Table content copied to clipboard!"));
}

void RemarksWindowsTest::printOpensTheStatisticsPages_data() {
    // Print is checked for the same two kinds as Copy.
    copyPutsTheWholeTableOnTheClipboard_data();
}

void RemarksWindowsTest::printOpensTheStatisticsPages() {
    QFETCH(int, kind);
    OpenPlan(m_rig->planBytes);
    int opened = 0;
    std::optional<ReportKind> printed;
    // Records what the report draws, so the test can look for texts on the page.
    RecordingSurface surface;
    const std::unique_ptr<StatisticsListWindow> window =
        ShowWindow(static_cast<ReportKind>(kind), [&](PagedReport& report) {
            ++opened;
            printed = report.Kind();
            // Paginates first and draws page 1 only when there is at least one page.
            if (report.Paginate(surface) >= 1) report.DrawPage(surface, 1);
        });
    QVERIFY(window);
    QVERIFY(window->PrintButton()->isEnabled());
    const std::string title = window->PrintTitle();
    // The OOG title carries the count and sort after its fixed start; the remarks title names the
    // default handling kind with its count.
    if (kind == static_cast<int>(ReportKind::OogSummary))
        QVERIFY(title.starts_with("Out Of Gauge containers;   "));
    else
        QCOMPARE(Text(title), QStringLiteral("Container Remarks - Handling Instructions [%1]")
                                  .arg(CountWithField(FieldHandlingInstructions)));

    QTest::mouseClick(window->PrintButton(), Qt::LeftButton);

    QCOMPARE(opened, 1);
    QCOMPARE(printed, std::optional(static_cast<ReportKind>(kind)));
    // The print title and the first listed Id both appear on the drawn first page.
    QVERIFY(surface.FindText(title) != nullptr);
    // The first container's id, column 2 of the OOG summary and 1 of the remarks.
    const int idColumn = kind == static_cast<int>(ReportKind::OogSummary) ? 2 : kIdColumn;
    QVERIFY(surface.FindText(std::string(window->List().TextView(1, idColumn))) != nullptr);
}

void RemarksWindowsTest::menuItemsFollowTheLoadedPlan() {
    const MainMenus& menus = m_rig->window->Menus();
    // With no plan loaded, the Reports menu is disabled and its OOG item opens no window.
    QVERIFY(!menus.reports->menuAction()->isEnabled());
    QVERIFY(!OpenFromMenu(menus.oogCargoSummary).opened);

    OpenPlan(m_rig->planBytes);

    // Loading a plan enables the menu and both items.
    QVERIFY(menus.reports->menuAction()->isEnabled());
    QVERIFY(menus.oogCargoSummary->isEnabled());
    QVERIFY(menus.containerRemarks->isEnabled());
}

}  // namespace quaymark

// QTEST_MAIN builds the application and runs every private slot in order.
QTEST_MAIN(quaymark::RemarksWindowsTest)
#include "remarks_windows_test.moc"
