// The windows of the Statistics menu on a generated plan: what they count
// against the plan, their choices, their settings, Print and Copy, and the
// menu items that open them.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <ctime>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "grid/grid.h"
#include "gui/main_window/main_window.h"
#include "gui/reports/container_type_summary_window.h"
#include "gui/reports/general_statistics_window.h"
#include "gui/reports/load_port_summary_window.h"
#include "gui/reports/transversal_weight_window.h"
#include "main_window_rig.h"
#include "plan_generator.h"
#include "platform/numbers.h"
#include "reports/paged_report.h"
#include "reports/recording_surface.h"
#include "session/list_paged_report.h"
#include "session/plan_header_texts.h"
#include "session/workspace.h"
#include "statistics/general_statistics.h"
#include "statistics/load_port_summary.h"
#include "store/container_fields.h"
#include "window_test_doubles.h"

namespace quaymark {
namespace {

constexpr int kPlanContainers = 300;

// What a recording preview saw: how often it was called, the kind of the last report it got, that
// report's page count and the texts of its first page, all drawn into one surface shared by every
// call.
struct PrintedReport {
    int opened = 0;
    ReportKind kind = ReportKind::ContainerList;
    int pages = 0;
    RecordingSurface surface;
};

// The text of the bottom-right cell, where each table these tests read keeps its grand total; the
// grid needs at least one row and one column.
std::string Last(const Grid& grid) { return grid.TextMatrix(grid.Rows() - 1, grid.Cols() - 1); }

}  // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it, so every
// test starts from a newly built rig and a freshly opened plan.
class StatisticsWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void menuItemsOpenEveryStatisticsWindow();
    void generalStatisticsFollowTheChoices();
    void generalStatisticsKeepTheirChoicesButNeverReopenOnTheTonnageSheet();
    void generalPrintPreviewsTheShownTable();
    void footerDateIsWrittenAsTheCommandLineWritesIt();
    void typeSummaryCountsEveryContainerOnceAndPrintsOnePage();
    void transversalFiguresGiveTheDisplacementAndAreKept();
    void transversalPrintsMomentsOrWeights();
    void loadPortChoiceAndNotNarrowTheSummary();

  private:
    template <typename Window>
    bool OpensAndCloses(QAction* action, const std::function<void(Window&)>& look = {});
    template <typename Window, typename... Extra>
    std::unique_ptr<Window> Show(ReportPreviewOpener preview, Extra... extra);
    ReportPreviewOpener Recorder(PrintedReport& printed);

    std::unique_ptr<test::MainWindowRig> m_rig;
};

// Generates a plan of kPlanContainers containers with seed 7 and opens it. The QCOMPARE stops the
// test at once when the store did not load exactly that many.
void StatisticsWindowsTest::init() {
    PlanOptions options;
    options.containers = kPlanContainers;
    options.seed = 7;
    m_rig = std::make_unique<test::MainWindowRig>(options, test::IsoTypes::Shipped);
    m_rig->OpenBytes(m_rig->planBytes);
    QCOMPARE(m_rig->workspace->store.ContainerCount(), kPlanContainers);
}

// Destroys the rig, and with it the main window and workspace, before the next init builds new
// ones.
void StatisticsWindowsTest::cleanup() { m_rig.reset(); }

// The menu items open their windows modally, so trigger() only returns once the window has closed.
// The zero-delay timer is queued first and fires inside the modal event loop. It takes the active
// modal widget, runs look on it when one is given and clicks Close. Capturing opened and look by
// reference works because the callback runs before trigger() returns. The timer is tied to scope,
// so it is dropped if it never fires.
template <typename Window>
bool StatisticsWindowsTest::OpensAndCloses(QAction* action,
                                           const std::function<void(Window&)>& look) {
    bool opened = false;
    QObject scope;
    QTimer::singleShot(0, &scope, [&opened, &look] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window) return;
        opened = true;
        if (look) look(*window);
        window->CloseButton()->click();
    });
    action->trigger();
    return opened;
}

// Builds the window non-modally over the rig's workspace, message-box double and the given preview
// opener. Extra arguments go between the sources and the parent, for example the false passed for
// GeneralStatisticsWindow. Returns nullptr when the window is never exposed, which each test
// checks with QVERIFY(window).
template <typename Window, typename... Extra>
std::unique_ptr<Window> StatisticsWindowsTest::Show(ReportPreviewOpener preview, Extra... extra) {
    auto window = std::make_unique<Window>(
        SummaryWindowSources{*m_rig->workspace, m_rig->boxes, std::move(preview)}, extra...,
        m_rig->window.get());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
}

// The opener holds printed by reference, so printed must outlive the window that calls it.
// Paginate gives the page count and only page 1 is drawn, so FindText checks see the first page
// alone.
ReportPreviewOpener StatisticsWindowsTest::Recorder(PrintedReport& printed) {
    return [&printed](PagedReport& report) {
        ++printed.opened;
        printed.kind = report.Kind();
        printed.pages = report.Paginate(printed.surface);
        report.DrawPage(printed.surface, 1);
    };
}

// Five triggers, each expected to bring up its window as the active modal. Tonnage Sheet shares
// the general statistics window and must open it in tonnage mode under its own title.
void StatisticsWindowsTest::menuItemsOpenEveryStatisticsWindow() {
    const MainMenus& menus = m_rig->window->Menus();
    bool tonnageShown = false;
    QVERIFY(OpensAndCloses<GeneralStatisticsWindow>(menus.generalStatistics));
    QVERIFY(OpensAndCloses<GeneralStatisticsWindow>(
        menus.tonnageSheet, [&tonnageShown](GeneralStatisticsWindow& window) {
            tonnageShown = window.ShowsTonnageSheet() &&
                           window.windowTitle() == QStringLiteral("Tonnage Sheet");
        }));
    // tonnageShown is set inside look, so this check fails when the window opened but not in
    // tonnage mode.
    QVERIFY(tonnageShown);
    QVERIFY(OpensAndCloses<ContainerTypeSummaryWindow>(menus.containerTypeSummary));
    QVERIFY(OpensAndCloses<TransversalWeightWindow>(menus.transversalWeight));
    QVERIFY(OpensAndCloses<LoadPortSummaryWindow>(menus.loadPortSummary));
    // Opening and closing every window raised no message box.
    QVERIFY(m_rig->boxes.shown.empty());
}

void StatisticsWindowsTest::generalStatisticsFollowTheChoices() {
    auto window = Show<GeneralStatisticsWindow>({}, false);
    QVERIFY(window);
    const CargoStore& store = m_rig->workspace->store;
    // In units the grand total counts every container of the plan.
    window->DisplayButton(StatDisplay::Units)->click();
    QCOMPARE(Last(window->General()), IntText(kPlanContainers));

    // Full only: the grand total is the plan's full containers.
    window->EmptyBox()->click();
    // Clicking Empty leaves only full containers. This counts each one whose Loaded field is not
    // "MT". With none full, the window's total cell is expected to be empty rather than "0".
    int full = 0;
    for (int c = 1; c <= store.ContainerCount(); ++c) full += store.Field(c, FieldLoaded) != "MT";
    QCOMPARE(Last(window->General()), full > 0 ? IntText(full) : std::string());
    // A second click restores Empty, so the operator check below counts full and empty containers
    // alike.
    window->EmptyBox()->click();

    // One operator: the window counts exactly what the statistics count for it.
    QVERIFY(window->OperatorBox()->count() > 1);
    // Index 1 is the first entry after index 0. The window narrows to the carrier whose name the
    // box now shows.
    window->OperatorBox()->setCurrentIndex(1);
    const std::string carrier = window->OperatorBox()->currentText().toStdString();
    int ofCarrier = 0;
    for (int c = 1; c <= store.ContainerCount(); ++c)
        ofCarrier += store.Field(c, FieldCarrier) == carrier;
    QCOMPARE(Last(window->General()), IntText(ofCarrier));
    // An independent GeneralStatistics over the same store, with the same carrier and no second
    // choice, must fill a tonnage sheet whose grand total matches the window's.
    GeneralStatistics statistics(store);
    statistics.Choose({carrier, std::nullopt});
    Grid tonnage;
    statistics.FillTonnageSheet(tonnage);
    QCOMPARE(Last(window->Tonnage()), Last(tonnage));

    // The tonnage sheet disables the choices it does not use.
    window->DisplayButton(StatDisplay::TonnageSheet)->click();
    QVERIFY(!window->SelectionButton(StatSelection::Oog)->isEnabled());
    QVERIFY(!window->FullBox()->isEnabled());
    QCOMPARE(window->windowTitle(), QStringLiteral("Tonnage Sheet"));
    // Going back to TEUs enables Full again and restores the General Statistics title.
    window->DisplayButton(StatDisplay::Teus)->click();
    QVERIFY(window->FullBox()->isEnabled());
    QCOMPARE(window->windowTitle(), QStringLiteral("General Statistics"));
}

// The first window's display, selection and unchecked Full must come back in the second window.
// Leaving the second on the tonnage sheet must not make the third open on it.
void StatisticsWindowsTest::generalStatisticsKeepTheirChoicesButNeverReopenOnTheTonnageSheet() {
    {
        auto window = Show<GeneralStatisticsWindow>({}, false);
        QVERIFY(window);
        window->DisplayButton(StatDisplay::Teus)->click();
        window->SelectionButton(StatSelection::Forty)->click();
        window->FullBox()->click();
        window->CloseButton()->click();
    }
    {
        auto window = Show<GeneralStatisticsWindow>({}, false);
        QVERIFY(window);
        QCOMPARE(window->Criteria().display, StatDisplay::Teus);
        QCOMPARE(window->Criteria().selection, StatSelection::Forty);
        // Only Full was toggled, so Empty keeps its checked state.
        QVERIFY(!window->FullBox()->isChecked());
        QVERIFY(window->EmptyBox()->isChecked());
        window->DisplayButton(StatDisplay::TonnageSheet)->click();
        window->CloseButton()->click();
    }
    // After closing on the tonnage sheet the stored StatDisplay reads "3". The next window then
    // opens on Weight, not on the tonnage sheet.
    QCOMPARE(m_rig->workspace->settings.ReadSetting("Config", "StatDisplay", "", 10),
             std::string("3"));
    auto window = Show<GeneralStatisticsWindow>({}, false);
    QVERIFY(window);
    QVERIFY(!window->ShowsTonnageSheet());
    QCOMPARE(window->Criteria().display, StatDisplay::Weight);
}

// The footer is found as the last drawn text that starts with the lead. What follows the lead must
// read as four-digit year, month, day, two spaces, hour and minute. When no text matches,
// printedAt stays empty, so the pattern fails and prints the empty text.
void StatisticsWindowsTest::footerDateIsWrittenAsTheCommandLineWritesIt() {
    PrintedReport printed;
    auto window = Show<LoadPortSummaryWindow>(Recorder(printed));
    QVERIFY(window);
    window->PrintButton()->click();
    QCOMPARE(printed.opened, 1);
    const std::string lead = "Printed by Quaymark : ";
    std::string printedAt;
    for (const RecordingSurface::DrawnText& drawn : printed.surface.Texts())
        if (drawn.text.starts_with(lead)) printedAt = drawn.text.substr(lead.size());
    const QRegularExpression format(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}  \\d{2}:\\d{2}$"));
    QVERIFY2(format.match(QString::fromStdString(printedAt)).hasMatch(), printedAt.c_str());
    // The command line's footer comes from the same rule.
    const PageHeaderTexts commandLine =
        PlanHeaderTextsAt(*m_rig->workspace, "", std::time(nullptr));
    QVERIFY2(printedAt.starts_with(commandLine.printedDate + "  "), printedAt.c_str());
}

void StatisticsWindowsTest::generalPrintPreviewsTheShownTable() {
    PrintedReport printed;
    auto window = Show<GeneralStatisticsWindow>(Recorder(printed), false);
    QVERIFY(window);
    window->PrintButton()->click();
    QCOMPARE(printed.opened, 1);
    QCOMPARE(printed.kind, ReportKind::GeneralStatistics);
    // The first page carries the window's page title after the "Statistics - :  " prefix.
    QVERIFY(printed.surface.FindText("Statistics - :  " + window->PageTitle()) != nullptr);
    // Printing again after switching to the tonnage sheet hands over a tonnage report, not the
    // general table.
    window->DisplayButton(StatDisplay::TonnageSheet)->click();
    window->PrintButton()->click();
    QCOMPARE(printed.kind, ReportKind::TonnageSheet);

    // Copy reports through a box titled "Gen Stat". The clipboard holds the table as tab-separated
    // text beginning with two POD header cells.
    window->CopyButton()->click();
    QCOMPARE(m_rig->boxes.shown.back().title, QStringLiteral("Gen Stat"));
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("POD\tPOD\t")));
}

void StatisticsWindowsTest::typeSummaryCountsEveryContainerOnceAndPrintsOnePage() {
    PrintedReport printed;
    auto window = Show<ContainerTypeSummaryWindow>(Recorder(printed));
    QVERIFY(window);
    // A reference to the window's own grid, so it shows the refilled values after the operator
    // changes below.
    const Grid& summary = window->Summary();
    int groups = 0;
    // Rows 11 to 20 of column 3 hold the group counts, which together must cover every container
    // exactly once. Row 5 of the same column holds the total.
    for (int row = 11; row <= 20; ++row)
        groups += static_cast<int>(LeadingNumber(summary.TextView(row, 3)));
    QCOMPARE(summary.TextMatrix(5, 3), IntText(kPlanContainers));
    QCOMPARE(groups, kPlanContainers);
    window->PrintButton()->click();
    QCOMPARE(printed.kind, ReportKind::ContainerTypeSummary);
    QCOMPARE(printed.pages, 1);
    // Narrowing to one operator must leave fewer than all containers in the total.
    window->OperatorBox()->setCurrentIndex(1);
    QVERIFY(LeadingNumber(summary.TextView(5, 3)) < kPlanContainers);
}

void StatisticsWindowsTest::transversalFiguresGiveTheDisplacementAndAreKept() {
    {
        auto window = Show<TransversalWeightWindow>({});
        QVERIFY(window);
        // Figure 0 is the plan's cargo figure and must be positive. Figures 1 and 3 are typed in,
        // and figure 4 must be their sum with the cargo, with one decimal. Example: cargo 4200.3
        // gives 4200.3 + 1000 + 12000.5 = 17200.8.
        const double cargo = LeadingNumber(window->Figure(0)->text().toStdString());
        QVERIFY(cargo > 0);
        window->Figure(1)->setText(QStringLiteral("1000"));
        window->Figure(3)->setText(QStringLiteral("12000.5"));
        QCOMPARE(window->Figure(4)->text().toStdString(),
                 FormatNumber(cargo + 13000.5, "######0.0"));
        // The side label shows the heeling result's own side text.
        QCOMPARE(window->SideLabel()->text().toStdString(), window->Heeling().SideText());
        QVERIFY(!window->List().TextMatrix(10, 1).empty());
        window->CloseButton()->click();
    }
    // Closing stores figure 3 under LightShip exactly as typed. The reopened window shows figure 1
    // as it was left.
    QCOMPARE(m_rig->workspace->settings.ReadSetting("Config", "LightShip", "", 20),
             std::string("12000.5"));
    auto window = Show<TransversalWeightWindow>({});
    QVERIFY(window);
    QCOMPARE(window->Figure(1)->text(), QStringLiteral("1000"));
}

void StatisticsWindowsTest::transversalPrintsMomentsOrWeights() {
    PrintedReport printed;
    auto window = Show<TransversalWeightWindow>(Recorder(printed));
    QVERIFY(window);
    // In the default moments view no port is chosen, so Not is disabled, and Copy is disabled too.
    // Both come into use once weights are shown and a port is picked.
    QVERIFY(!window->NotBox()->isEnabled());
    QVERIFY(!window->CopyButton()->isEnabled());
    window->PrintButton()->click();
    QCOMPARE(printed.kind, ReportKind::TransversalMoments);
    QVERIFY(printed.surface.FindText("Displacement") != nullptr);
    window->WeightsBox()->click();
    QVERIFY(window->CopyButton()->isEnabled());
    window->PrintButton()->click();
    QCOMPARE(printed.kind, ReportKind::TransversalWeights);

    // All but one port weighs the plan less that port's cargo.
    const std::string all = Last(window->Weights());
    window->PortBox()->setCurrentIndex(1);
    QVERIFY(window->NotBox()->isEnabled());
    const double one = LeadingNumber(Last(window->Weights()));
    window->NotBox()->click();
    const double others = LeadingNumber(Last(window->Weights()));
    QVERIFY(std::abs(one + others - LeadingNumber(all)) < 0.11);
}

void StatisticsWindowsTest::loadPortChoiceAndNotNarrowTheSummary() {
    PrintedReport printed;
    auto window = Show<LoadPortSummaryWindow>(Recorder(printed));
    QVERIFY(window);
    const Grid& summary = window->Summary();
    // Scans for the row marked as the grand total from kLoadSummaryFirstRow on, keeping the last
    // match. It stays -1 when no row carries the mark.
    int grandRow = -1;
    for (int row = kLoadSummaryFirstRow; row < summary.Rows(); ++row)
        if (summary.RowData(row) == kGrandTotalMark) grandRow = row;
    QVERIFY(grandRow > 0);
    // Column 10 of the grand-total row holds the unit count, all containers before any port is
    // chosen.
    QCOMPARE(summary.TextMatrix(grandRow, 10), IntText(kPlanContainers));
    QVERIFY(!window->NotBox()->isEnabled());
    window->PortBox()->setCurrentIndex(1);
    // summary is the window's live grid, so after each change it shows the refilled counts. One
    // port and its Not complement must add up to the whole plan.
    const long long one = static_cast<long long>(LeadingNumber(summary.TextView(grandRow, 10)));
    window->NotBox()->click();
    const long long others = static_cast<long long>(LeadingNumber(summary.TextView(grandRow, 10)));
    QCOMPARE(one + others, static_cast<long long>(kPlanContainers));
    window->PrintButton()->click();
    QCOMPARE(printed.kind, ReportKind::LoadPortSummary);
    QVERIFY(printed.surface.FindText(window->PageTitle()) != nullptr);
}

}  // namespace quaymark

QTEST_MAIN(quaymark::StatisticsWindowsTest)
#include "statistics_windows_test.moc"
