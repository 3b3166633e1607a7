// The list window of the Reports menu on a generated plan: each list as the
// menu opens it, the boxes that refill it, the header sort, Copy and Print.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "gui/grid/grid_view.h"
#include "gui/main_window/main_window.h"
#include "gui/reports/list_window.h"
#include "main_window_rig.h"
#include "plan_generator.h"
#include "reports/container_data_sheet.h"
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

// OpenPlan checks that the store holds exactly this many containers after loading, so the
// generator must produce 300 for these options.
constexpr int kPlanContainers = 300;

// What a list window that the menu opened showed before it was closed.
struct SeenList {
    bool opened = false;
    ReportKind kind = ReportKind::ContainerList;
    QString caption;
    // Counts data rows only: the list's fixed header rows are subtracted.
    int rows = 0;
};

// The plan with one container moved to row 22 of its bay, off the ship's rows.
std::string WithContainerOutsideTheRows(std::string plan) {
    // The first occurrence of this prefix marks the container's slot.
    const std::string slot = "LOC+147+";
    const std::size_t at = plan.find(slot);
    // Skips the three characters after the prefix, which the comment above makes the bay, and
    // writes "22" over the next two. Without the prefix the plan is returned unchanged.
    if (at != std::string::npos) plan.replace(at + slot.size() + 3, 2, "22");
    return plan;
}

}  // namespace

class ListWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void eachReportsItemOpensItsList_data();
    void eachReportsItemOpensItsList();
    void portAndNotRefillTheImdgList();
    void statusRefillsTheReeferList_data();
    void statusRefillsTheReeferList();
    void headerClickSortsAndRetitles();
    void stackWeightIgnoresHeaderClicks();
    void copyPutsTheWholeTableOnTheClipboard();
    void printOpensThePreviewOfTheListsPages();
    void containerDataWithoutAChosenRowWarns();
    void stackWeightCountsOuterRowsWithoutAWarning();
    void reportsMenuFollowsTheLoadedPlan();
    void reportsMenuStaysOffWithoutPrinter();
    void theWindowIsDrawn();
    void listsShowEveryColumnWhereTheScreenHasRoom();

  private:
    // Fails the current test unless every generated container was loaded.
    void OpenPlan(const std::string& bytes);
    // Triggers a Reports item and closes the list window it opens.
    SeenList OpenFromMenu(QAction* action);
    // Builds a list window directly, not through the menu. It uses the rig's workspace, the main
    // window's container and port summary grids, the recorded message boxes and an optional
    // preview opener. Returns null when the window is never exposed, which callers check with
    // QVERIFY(window).
    std::unique_ptr<ListWindow> ShowList(ReportKind kind, ReportPreviewOpener preview = {});
    // Container numbers run from 1 to ContainerCount inclusive.
    int CountContainers(const std::function<bool(int)>& counted) const;
    std::string_view FieldOf(int container, int field) const {
        return m_rig->workspace->store.Field(container, field);
    }

    // Rebuilt by init for every test function and data row, so no plan or recorded box carries
    // over between them.
    std::unique_ptr<test::MainWindowRig> m_rig;
};

void ListWindowTest::init() {
    PlanOptions options;
    options.containers = kPlanContainers;
    // A fixed seed makes the generated plan the same on every run, so the counts the tests rely on
    // are stable.
    options.seed = 11;
    m_rig = std::make_unique<test::MainWindowRig>(options, test::IsoTypes::Shipped);
}

void ListWindowTest::cleanup() { m_rig.reset(); }

void ListWindowTest::OpenPlan(const std::string& bytes) {
    m_rig->OpenBytes(bytes);
    QCOMPARE(m_rig->workspace->store.ContainerCount(), kPlanContainers);
}

SeenList ListWindowTest::OpenFromMenu(QAction* action) {
    SeenList seen;
    // The timer dies with this scope, so a window that never opens leaves no
    // callback behind.
    QObject scope;
    // The callback looks for the active modal widget, so it inspects the window only while
    // trigger() is still running a modal loop for it. If no event loop runs before trigger()
    // returns, the callback never fires and seen.opened stays false.
    QTimer::singleShot(0, &scope, [&seen] {
        auto* window = qobject_cast<ListWindow*>(QApplication::activeModalWidget());
        // Another modal widget, or none, leaves seen unchanged.
        if (!window) return;
        seen.opened = true;
        seen.kind = window->Kind();
        seen.caption = window->windowTitle();
        seen.rows = window->Report().list.Rows() - window->Report().list.FixedRows();
        // Closing ends the window's loop, so trigger() below can return.
        window->CloseButton()->click();
    });
    action->trigger();
    return seen;
}

std::unique_ptr<ListWindow> ListWindowTest::ShowList(ReportKind kind, ReportPreviewOpener preview) {
    auto window = std::make_unique<ListWindow>(
        ListWindowSources{*m_rig->workspace, m_rig->window->Containers(),
                          m_rig->window->PortSummary(), m_rig->boxes, std::move(preview)},
        kind, m_rig->window.get());
    window->show();
    // Waits for the window manager before the window is handed to the test.
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
}

int ListWindowTest::CountContainers(const std::function<bool(int)>& counted) const {
    int count = 0;
    for (int i = 1; i <= m_rig->workspace->store.ContainerCount(); ++i)
        if (counted(i)) ++count;
    return count;
}

// QTest data columns hold the kind as an int; the test casts it back.
void ListWindowTest::eachReportsItemOpensItsList_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("container list") << static_cast<int>(ReportKind::ContainerList);
    QTest::newRow("IMDG list") << static_cast<int>(ReportKind::ImdgList);
    QTest::newRow("reefer list") << static_cast<int>(ReportKind::ReeferList);
    QTest::newRow("cargo summary") << static_cast<int>(ReportKind::CargoSummary);
    QTest::newRow("container data") << static_cast<int>(ReportKind::ContainerData);
    QTest::newRow("break bulk") << static_cast<int>(ReportKind::BreakBulkList);
    QTest::newRow("stack weight") << static_cast<int>(ReportKind::StackWeightSummary);
}

void ListWindowTest::eachReportsItemOpensItsList() {
    QFETCH(int, kind);
    OpenPlan(m_rig->planBytes);
    const MainMenus& menus = m_rig->window->Menus();
    const Grid& containerGrid = m_rig->window->Containers().Table();
    // A container counts as dangerous when its class field is not empty; reefers and break bulk
    // are told apart by the group type, "RF" and "Bulk".
    const int dangerous = CountContainers([&](int i) { return !FieldOf(i, FieldClass).empty(); });
    const int reefers = CountContainers([&](int i) { return FieldOf(i, FieldGroupType) == "RF"; });
    const int bulk = CountContainers([&](int i) { return FieldOf(i, FieldGroupType) == "Bulk"; });
    std::set<std::string> bays;
    for (int i = 1; i <= kPlanContainers; ++i) bays.emplace(FieldOf(i, FieldBay));
    // Each kind must occur in the plan, or its list would be checked only against zero.
    QVERIFY(dangerous > 0 && reefers > 0 && bulk > 0);

    struct Expected {
        QAction* item;
        QString caption;
        int rows;
    };
    // The container number held by the row currently selected in the main window's container grid.
    const int chosen = containerGrid.RowData(containerGrid.Row());
    // Containers the grid shows after filtering. The caption pairs this with the total, for
    // example "Container list - 300 / 300" when no filter hides any.
    const int shownContainers = containerGrid.Rows() - kFirstContainerRow;
    // Container data always has 27 rows. The stack weight list has two rows per bay, for example
    // 10 distinct bays give 20 rows.
    const std::map<ReportKind, Expected> expected = {
        {ReportKind::ContainerList,
         {menus.containerList,
          QStringLiteral("Container list - %1 / %2").arg(shownContainers).arg(kPlanContainers),
          shownContainers}},
        {ReportKind::ImdgList,
         {menus.imdgList, QStringLiteral("IMDG list - %1 items").arg(dangerous), dangerous}},
        {ReportKind::ReeferList,
         {menus.reeferList, QStringLiteral("Reefer list - %1 items").arg(reefers), reefers}},
        {ReportKind::CargoSummary,
         {menus.cargoSummary, QStringLiteral("Cargo summary"),
          m_rig->window->PortSummary().Rows() - m_rig->window->PortSummary().FixedRows()}},
        {ReportKind::ContainerData,
         {menus.containerData,
          QStringLiteral("Container data - ") + Text(FieldOf(chosen, FieldContainerId)), 27}},
        {ReportKind::BreakBulkList,
         {menus.breakBulk, QStringLiteral("Break bulk list - %1 items").arg(bulk), bulk}},
        {ReportKind::StackWeightSummary,
         {menus.stackWeightSummary, QStringLiteral("Stack Weight"),
          2 * static_cast<int>(bays.size())}},
    };
    const Expected& wanted = expected.at(static_cast<ReportKind>(kind));
    QVERIFY(wanted.item->isEnabled());

    const SeenList seen = OpenFromMenu(wanted.item);
    QVERIFY(seen.opened);
    QCOMPARE(static_cast<int>(seen.kind), kind);
    QCOMPARE(seen.caption, wanted.caption);
    QCOMPARE(seen.rows, wanted.rows);
    // Opening any list must show no message box.
    QVERIFY(m_rig->boxes.shown.empty());
}

void ListWindowTest::portAndNotRefillTheImdgList() {
    OpenPlan(m_rig->planBytes);
    // With other false, this counts dangerous containers discharged at the port. With other true,
    // the != flips the test and counts those for every other port, so the two counts add up to
    // every dangerous container.
    auto dangerousTo = [&](const std::string& port, bool other) {
        return CountContainers([&](int i) {
            return !FieldOf(i, FieldClass).empty() &&
                   (FieldOf(i, FieldDischargePort) == port) != other;
        });
    };
    // Takes the port of the lowest-numbered dangerous container, so the chosen port has at least
    // one entry.
    int dangerous = 1;
    while (FieldOf(dangerous, FieldClass).empty()) ++dangerous;
    const std::string port(FieldOf(dangerous, FieldDischargePort));

    const std::unique_ptr<ListWindow> window = ShowList(ReportKind::ImdgList);
    QVERIFY(window);
    QVERIFY(window->PortBox()->isVisible());
    QVERIFY(window->NotBox()->isVisible());
    QVERIFY(!window->StatusBox()->isVisible());
    QCOMPARE(window->PortBox()->itemText(0), QStringLiteral("_All ports"));
    // Not stays disabled while "_All ports" is chosen.
    QVERIFY(!window->NotBox()->isEnabled());

    int index = -1;
    // Port entries read the port followed by " [", and the last match is kept. Index 0 is "_All
    // ports", so a real port must have a higher index.
    for (int i = 0; i < window->PortBox()->count(); ++i)
        if (window->PortBox()->itemText(i).startsWith(Text(port + " ["))) index = i;
    QVERIFY(index > 0);
    window->PortBox()->setCurrentIndex(index);
    const int toPort = dangerousTo(port, false);
    QCOMPARE(ListRowCount(window->Report().list), toPort);
    QCOMPARE(window->windowTitle(), QStringLiteral("IMDG list - %1 items").arg(toPort));
    QVERIFY(window->NotBox()->isEnabled());
    QVERIFY(QString::fromStdString(window->Report().titles.printTitle)
                .contains(QStringLiteral("Discharge list - DG for discharge in ") + Text(port)));

    // Not inverts the port filter: the list holds dangerous cargo for every other port, and column
    // 5 of no data row shows the chosen port.
    QTest::mouseClick(window->NotBox(), Qt::LeftButton);
    QVERIFY(window->NotBox()->isChecked());
    const int elsewhere = dangerousTo(port, true);
    QCOMPARE(ListRowCount(window->Report().list), elsewhere);
    for (int row = 1; row < window->Report().list.Rows(); ++row)
        QVERIFY(window->Report().list.TextView(row, 5) != port);
    QVERIFY(QString::fromStdString(window->Report().titles.printTitle)
                .contains(QStringLiteral("Transit list - all ports of dicharge except ")));

    // Back to all ports, the list again holds every dangerous container.
    window->PortBox()->setCurrentIndex(0);
    QVERIFY(!window->NotBox()->isEnabled());
    QCOMPARE(ListRowCount(window->Report().list), toPort + elsewhere);
    // Every port clears Not, as in the summary and statistics windows: the
    // port chosen again lists its own cargo, not everyone else's.
    QVERIFY(!window->NotBox()->isChecked());
    window->PortBox()->setCurrentIndex(index);
    QCOMPARE(ListRowCount(window->Report().list), toPort);
}

// Status index 0 is all, 1 live, 2 dry and 3 empty, as the switch below mirrors.
void ListWindowTest::statusRefillsTheReeferList_data() {
    QTest::addColumn<int>("status");
    QTest::newRow("all") << 0;
    QTest::newRow("live") << 1;
    QTest::newRow("dry") << 2;
    QTest::newRow("empty") << 3;
}

void ListWindowTest::statusRefillsTheReeferList() {
    QFETCH(int, status);
    OpenPlan(m_rig->planBytes);
    const int expected = CountContainers([&](int i) {
        if (FieldOf(i, FieldGroupType) != "RF") return false;
        // Live means a reefer that is neither dry nor empty; a dry reefer that is also empty
        // counts under both dry and empty.
        const bool dry = FieldOf(i, FieldSetting) == "Dry reefer";
        const bool empty = FieldOf(i, FieldLoaded) == "MT";
        switch (status) {
            case 1:
                return !dry && !empty;
            case 2:
                return dry;
            case 3:
                return empty;
            default:
                return true;
        }
    });
    if (status == 0) QVERIFY(expected > 0);
    const std::unique_ptr<ListWindow> window = ShowList(ReportKind::ReeferList);
    QVERIFY(window);
    QVERIFY(window->StatusBox()->isVisible());
    QVERIFY(!window->NotBox()->isVisible());
    // Away and back, so that every entry is a change of the box.
    window->StatusBox()->setCurrentIndex(status == 0 ? 3 : 0);
    window->StatusBox()->setCurrentIndex(status);
    QCOMPARE(ListRowCount(window->Report().list), expected);
    QCOMPARE(window->windowTitle(), QStringLiteral("Reefer list - %1 items").arg(expected));
    // The print title ends with the filter's current text.
    QVERIFY(QString::fromStdString(window->Report().titles.printTitle)
                .endsWith(QStringLiteral(", Filter: ") + window->StatusBox()->currentText()));
}

void ListWindowTest::headerClickSortsAndRetitles() {
    OpenPlan(m_rig->planBytes);
    const std::unique_ptr<ListWindow> window = ShowList(ReportKind::ContainerList);
    QVERIFY(window);
    const Grid& list = window->Report().list;
    // Column 2 holds the container Id.
    constexpr int kIdColumn = 2;
    QVERIFY(QString::fromStdString(window->Report().titles.printTitle)
                .startsWith(QStringLiteral("Container List - sort by : Bay")));
    auto sortedById = [&](bool ascending) {
        // Starts at 2, comparing each row with the one before, so header row 0 is never compared.
        // Equal neighbours pass in both orders.
        for (int row = 2; row < list.Rows(); ++row) {
            const std::string_view before = list.TextView(row - 1, kIdColumn);
            const std::string_view after = list.TextView(row, kIdColumn);
            if (ascending ? before > after : before < after) return false;
        }
        return true;
    };
    // The default sort is by Bay and must not already be in Id order, or the ascending check below
    // would prove nothing.
    QVERIFY(!sortedById(true));

    // A click on the header cell sorts ascending; a second click on the same column reverses the
    // order. The row count stays the same.
    ClickCell(window->ListView(), 0, kIdColumn);
    QVERIFY(sortedById(true));
    QVERIFY(QString::fromStdString(window->Report().titles.printTitle)
                .startsWith(QStringLiteral("Container List - sort by : Container Id")));
    QCOMPARE(window->Options().sort.Column(), kIdColumn);

    ClickCell(window->ListView(), 0, kIdColumn);
    QVERIFY(sortedById(false));
    QCOMPARE(ListRowCount(list), m_rig->window->Containers().Table().Rows() - kFirstContainerRow);
}

void ListWindowTest::stackWeightIgnoresHeaderClicks() {
    OpenPlan(m_rig->planBytes);
    const std::unique_ptr<ListWindow> window = ShowList(ReportKind::StackWeightSummary);
    QVERIFY(window);
    const Grid& list = window->Report().list;
    std::vector<std::string> before;
    for (int row = 0; row < list.Rows(); ++row) before.push_back(list.TextMatrix(row, 0));
    // A click on the first header cell must leave column 0 and the caption as they were.
    ClickCell(window->ListView(), 0, 0);
    for (int row = 0; row < list.Rows(); ++row)
        QCOMPARE(list.TextMatrix(row, 0), before[static_cast<std::size_t>(row)]);
    QCOMPARE(window->windowTitle(), QStringLiteral("Stack Weight"));
}

void ListWindowTest::copyPutsTheWholeTableOnTheClipboard() {
    OpenPlan(m_rig->planBytes);
    const std::unique_ptr<ListWindow> window = ShowList(ReportKind::ReeferList);
    QVERIFY(window);
    const Grid& list = window->Report().list;
    // Cleared first, so old clipboard text cannot match.
    QGuiApplication::clipboard()->clear();

    QTest::mouseClick(window->CopyButton(), Qt::LeftButton);

    QStringList rows;
    for (int row = 0; row < list.Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < list.Cols(); ++col) cells << Text(list.TextView(row, col));
        rows << cells.join(QLatin1Char('\t'));
    }
    // Cells are joined by tabs and rows by CRLF, header rows included, with no CRLF after the last
    // row.
    QCOMPARE(QGuiApplication::clipboard()->text(), rows.join(QStringLiteral("\r\n")));
    // After copying, the current row is the first data row.
    QCOMPARE(list.Row(), list.FixedRows());
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t{1});
    QCOMPARE(m_rig->boxes.shown[0].kind, MessageKind::Information);
    // Titled by the window copied from.
    QCOMPARE(m_rig->boxes.shown[0].title, window->windowTitle());
    QCOMPARE(m_rig->boxes.shown[0].text, QStringLiteral("Table content copied to clipboard!"));
}

void ListWindowTest::printOpensThePreviewOfTheListsPages() {
    OpenPlan(m_rig->planBytes);
    int opened = 0;
    ReportKind kind = ReportKind::ContainerList;
    std::string caption;
    RecordingSurface surface;
    const std::unique_ptr<ListWindow> window =
        ShowList(ReportKind::ImdgList, [&](PagedReport& report) {
            ++opened;
            kind = report.Kind();
            caption = report.Caption();
            // Paginate returns the page count; page 1 is drawn only if there is one.
            if (report.Paginate(surface) >= 1) report.DrawPage(surface, 1);
        });
    QVERIFY(window);
    QVERIFY(window->PrintButton()->isEnabled());
    QVERIFY(window->ExcelButton()->isVisible());

    QTest::mouseClick(window->PrintButton(), Qt::LeftButton);

    QCOMPARE(opened, 1);
    QCOMPARE(kind, ReportKind::ImdgList);
    QCOMPARE(caption, std::string("IMDG preview"));
    const std::string& title = window->Report().titles.printTitle;
    QVERIFY(title.starts_with("IMDG cargo list - "));
    QVERIFY(surface.FindText(title) != nullptr);
    // The first data row's Id, from column 2, must appear on page 1.
    QVERIFY(surface.FindText(std::string(window->Report().list.TextView(1, 2))) != nullptr);
}

void ListWindowTest::containerDataWithoutAChosenRowWarns() {
    OpenPlan(m_rig->planBytes);
    // kFilterRow is not a container row, so no container is chosen; the menu must warn instead of
    // opening a window.
    m_rig->window->Containers().Table().SetRow(kFilterRow);

    const SeenList seen = OpenFromMenu(m_rig->window->Menus().containerData);

    QVERIFY(!seen.opened);
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t{1});
    QCOMPARE(m_rig->boxes.shown[0].kind, MessageKind::Warning);
    QCOMPARE(m_rig->boxes.shown[0].text, Text(kNoContainerChosen));
}

void ListWindowTest::stackWeightCountsOuterRowsWithoutAWarning() {
    OpenPlan(WithContainerOutsideTheRows(m_rig->planBytes));

    const SeenList seen = OpenFromMenu(m_rig->window->Menus().stackWeightSummary);

    QVERIFY(seen.opened);
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t{0});
    const std::unique_ptr<ListWindow> window = ShowList(ReportKind::StackWeightSummary);
    // The first row header of the stack weight list reads 22, so the container outside the ship's
    // rows is counted in its own column.
    QCOMPARE(window->Report().list.TextMatrix(0, 1), std::string("22"));
}

void ListWindowTest::reportsMenuFollowsTheLoadedPlan() {
    const MainMenus& menus = m_rig->window->Menus();
    // Reports stays disabled until a plan is loaded.
    QVERIFY(!menus.reports->menuAction()->isEnabled());
    OpenPlan(m_rig->planBytes);
    QVERIFY(menus.reports->menuAction()->isEnabled());
    for (QAction* list :
         {menus.containerList, menus.imdgList, menus.reeferList, menus.cargoSummary,
          menus.containerData, menus.breakBulk, menus.stackWeightSummary, menus.suezCanalReport,
          menus.oogCargoSummary, menus.containerRemarks, menus.baysPrintout})
        QVERIFY2(list->isEnabled(), qPrintable(list->text()));

    // A plan without dangerous goods, reefers or break bulk.
    PlanOptions options;
    options.containers = 3;
    options.seed = 11;
    // The small plan is written to the rig's folder and its path is added to the rig's files list
    // before Open BAPLIE is triggered.
    m_rig->files.paths.push_back(m_rig->folder->Write("small.edi", GeneratePlan(options)).string());
    menus.openBaplie->trigger();
    // Lets the load and the menu update finish before the store is checked.
    QCoreApplication::processEvents();
    QCOMPARE(m_rig->workspace->store.ContainerCount(), 3);
    // An empty value means any non-empty field counts.
    auto holds = [&](int field, std::string_view value) {
        return CountContainers([&](int i) {
                   return value.empty() ? !FieldOf(i, field).empty() : FieldOf(i, field) == value;
               }) > 0;
    };
    // The IMDG and reefer items must follow whatever cargo the generator gave the small plan;
    // break bulk must be absent and its item off.
    QCOMPARE(menus.imdgList->isEnabled(), holds(FieldClass, ""));
    QCOMPARE(menus.reeferList->isEnabled(), holds(FieldGroupType, "RF"));
    QVERIFY(!holds(FieldGroupType, "Bulk"));
    QVERIFY(!menus.breakBulk->isEnabled());
    QVERIFY(menus.containerList->isEnabled());
}

void ListWindowTest::reportsMenuStaysOffWithoutPrinter() {
    // Without a printer, Options stays on and Reports stays off. A list window built directly
    // keeps Print disabled even when it has a preview opener.
    m_rig->workspace->printerAvailable = false;
    OpenPlan(m_rig->planBytes);
    QVERIFY(m_rig->window->Menus().options->menuAction()->isEnabled());
    QVERIFY(!m_rig->window->Menus().reports->menuAction()->isEnabled());
    const std::unique_ptr<ListWindow> window =
        ShowList(ReportKind::ContainerList, [](PagedReport&) {});
    QVERIFY(window);
    QVERIFY(!window->PrintButton()->isEnabled());
}

void ListWindowTest::theWindowIsDrawn() {
    OpenPlan(m_rig->planBytes);
    const std::unique_ptr<ListWindow> window = ShowList(ReportKind::ContainerList);
    QVERIFY(window);
    QCoreApplication::processEvents();
    QVERIFY(window->updatesEnabled());
    // The grab is rendered from the window itself; the Close button's centre and the window's
    // centre must not be black, so something was painted there.
    const QImage shot = window->grab().toImage();
    const QPoint close = window->CloseButton()->geometry().center();
    QVERIFY(shot.pixelColor(close) != QColor(Qt::black));
    QVERIFY(shot.pixelColor(window->width() / 2, window->height() / 2) != QColor(Qt::black));
}

void ListWindowTest::listsShowEveryColumnWhereTheScreenHasRoom() {
    OpenPlan(m_rig->planBytes);
    for (const ReportKind kind :
         {ReportKind::ImdgList, ReportKind::ReeferList, ReportKind::ContainerList}) {
        const std::unique_ptr<ListWindow> window = ShowList(kind);
        QVERIFY(window);
        // 95 percent of the available width, for example 1824 pixels on a 1920-pixel screen. A
        // list may scroll sideways only when the window is at least that wide.
        const int room = window->screen()->availableGeometry().width() * 95 / 100;
        // Sideways scrolling only where the screen has no more room.
        QVERIFY2(
            window->ListView()->horizontalScrollBar()->maximum() == 0 || window->width() >= room,
            qPrintable(window->windowTitle()));
    }
}

}  // namespace quaymark

// QTEST_MAIN supplies main and the application; the moc include is needed for the Q_OBJECT class
// in this .cpp.
QTEST_MAIN(quaymark::ListWindowTest)
#include "list_window_test.moc"
