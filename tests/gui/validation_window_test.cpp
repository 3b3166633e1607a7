// The Validate window on a generated plan with planted faults: findings
// grouped by rule with their counts, a double click that shows the segment
// among its neighbours and selects the container in the main grid, Copy and
// Print, and the Tools menu item that opens it.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <map>
#include <memory>
#include <string>

#include "grid/grid.h"
#include "gui/main_window/main_window.h"
#include "gui/validation/validation_window.h"
#include "main_window_rig.h"
#include "reports/paged_report.h"
#include "session/container_grid.h"
#include "session/workspace.h"
#include "store/container_fields.h"
#include "store/reference_data.h"
#include "validation/findings_grid.h"
#include "validation/plan_validator.h"
#include "window_test_doubles.h"

namespace quaymark {
namespace {

// The generated plan is opened with this many containers, and init checks the count after loading.
constexpr int kPlanContainers = 200;

// The plan with the check digit of its first container number turned wrong
// and its UNT count off by one.
std::string PlantFaults(std::string bytes) {
    // The check digit is the eleventh character of the container id. That puts it 7 characters
    // past EQD+ (the length of EQD+CN+) plus 10 more. A 9 wraps to 0; any other digit goes up by
    // one.
    const std::size_t eqd = bytes.find("EQD+CN+");
    const std::size_t digit = eqd + 7 + 10;
    bytes[digit] = bytes[digit] == '9' ? '0' : static_cast<char>(bytes[digit] + 1);
    const std::size_t unt = bytes.find("UNT+");
    // Inserting 1 right after UNT+ puts a digit in front of the count, so 57 would read 157 and no
    // longer matches the plan.
    bytes.insert(unt + 4, "1");
    return bytes;
}

}  // namespace

class ValidationWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void findingsAreGroupedByRuleWithTheirCounts();
    void doubleClickShowsTheSegmentAndSelectsTheContainer();
    void copyAndPrint();
    void toolsMenuOpensTheWindow();

  private:
    std::unique_ptr<ValidationWindow> NewWindow(ReportPreviewOpener preview = {});
    int RowOfRule(const ValidationWindow& window, const std::string& rule) const;
    Workspace& Plan() const { return *m_rig->workspace; }

    // A fresh rig is built for each test in init and destroyed in cleanup, so no test sees windows
    // or selections left by another.
    std::unique_ptr<test::MainWindowRig> m_rig;
    // Collects the container numbers the window passes to its select callback, in call order.
    std::vector<int> m_selected;
};

void ValidationWindowTest::init() {
    PlanOptions options;
    options.containers = kPlanContainers;
    options.seed = 7;
    m_rig = std::make_unique<test::MainWindowRig>(options, test::IsoTypes::Shipped);
    m_rig->OpenBytes(PlantFaults(m_rig->planBytes));
    QCOMPARE(Plan().store.ContainerCount(), kPlanContainers);
    // Cleared before each test because the callback only appends.
    m_selected.clear();
}

void ValidationWindowTest::cleanup() { m_rig.reset(); }

std::unique_ptr<ValidationWindow> ValidationWindowTest::NewWindow(ReportPreviewOpener preview) {
    // The last source is the select callback, which records the container instead of moving a real
    // grid. The main window is the parent.
    return std::make_unique<ValidationWindow>(
        ValidationWindowSources{Plan(), m_rig->boxes, std::move(preview),
                                [this](int container) { m_selected.push_back(container); }},
        m_rig->window.get());
}

int ValidationWindowTest::RowOfRule(const ValidationWindow& window, const std::string& rule) const {
    const Grid& grid = window.Findings();
    // Row 0 is skipped as the header. A title row has no finding index, and its column 1 starts
    // with the rule name and a colon.
    for (int row = 1; row < grid.Rows(); ++row) {
        if (FindingOfRow(grid, row) < 0 && grid.TextView(row, 1).starts_with(rule + ":"))
            return row;
    }
    return -1;
}

void ValidationWindowTest::findingsAreGroupedByRuleWithTheirCounts() {
    auto window = NewWindow();
    const std::vector<Finding>& findings = window->FindingList();
    std::map<std::string, int> perRule;
    // Counts findings per rule. Each planted fault must give exactly one rule group.
    for (const Finding& f : findings) ++perRule[f.rule];
    QVERIFY(perRule.count("check-digit") == 1);
    QVERIFY(perRule.count("unt-count") == 1);
    const Grid& grid = window->Findings();
    int titles = 0;
    for (int row = 1; row < grid.Rows(); ++row) {
        const int index = FindingOfRow(grid, row);
        if (index >= 0) {
            const Finding& f = findings[static_cast<std::size_t>(index)];
            // Finding rows show segment, line, container and message in columns 2, 3, 4 and 6.
            QCOMPARE(grid.TextMatrix(row, 2), std::to_string(f.segment));
            QCOMPARE(grid.TextMatrix(row, 3), std::to_string(f.line));
            QCOMPARE(grid.TextMatrix(row, 4), f.container);
            QCOMPARE(grid.TextMatrix(row, 6), f.message);
            continue;
        }
        ++titles;
        const std::string title = grid.TextMatrix(row, 1);
        const std::string rule = title.substr(0, title.find(':'));
        // A title row holds its rule's finding count in column 0.
        QCOMPARE(grid.TextMatrix(row, 0), std::to_string(perRule[rule]));
    }
    // There must be exactly one title row per distinct rule.
    QCOMPARE(titles, static_cast<int>(perRule.size()));
    QVERIFY(window->StatusLabel()->text().contains(QStringLiteral(" errors, ")));
}

void ValidationWindowTest::doubleClickShowsTheSegmentAndSelectsTheContainer() {
    auto window = NewWindow();
    const int title = RowOfRule(*window, "check-digit");
    QVERIFY(title > 0);
    // Title rows are not findings, so opening one leaves the segment pane empty.
    window->OpenRow(title);  // a title row shows nothing
    QVERIFY(window->SegmentText()->toPlainText().isEmpty());
    // The row below a title is the first finding of that rule.
    window->OpenRow(title + 1);
    const Finding& f =
        window
            ->FindingList()[static_cast<std::size_t>(FindingOfRow(window->Findings(), title + 1))];
    const QString text = window->SegmentText()->toPlainText();
    // The finding's segment is marked with >, and the one before it, indented by two spaces, shows
    // it is listed among its neighbours.
    QVERIFY(text.contains(QStringLiteral("> %1 (line").arg(f.segment)));
    QVERIFY(text.contains(QString::fromStdString("EQD+CN+" + f.container)));
    QVERIFY(text.contains(QStringLiteral("  %1 (line").arg(f.segment - 1)));
    // Opening the finding must select exactly one container, and it must be the one whose id the
    // finding names.
    QCOMPARE(m_selected, std::vector<int>{f.containerNumber});
    QCOMPARE(std::string(Plan().store.Field(f.containerNumber, FieldContainerId)), f.container);
}

void ValidationWindowTest::copyAndPrint() {
    int opened = 0;
    std::string caption;
    auto window = NewWindow([&](PagedReport& report) {
        ++opened;
        caption = report.Caption();
    });
    window->show();
    QVERIFY(window->PrintButton()->isEnabled());
    window->PrintButton()->click();
    // Print must open the preview once, captioned with the window title.
    QCOMPARE(opened, 1);
    QCOMPARE(caption, std::string("Validate"));
    window->CopyButton()->click();
    // Copy writes one CR LF per row except one, so every row including the header is on the
    // clipboard.
    QCOMPARE(QApplication::clipboard()->text().count(QStringLiteral("\r\n")),
             window->Findings().Rows() - 1);
}

void ValidationWindowTest::toolsMenuOpensTheWindow() {
    const MainMenus& menus = m_rig->window->Menus();
    QCOMPARE(menus.validatePlan->text(), QStringLiteral("&Validate Plan"));
    QVERIFY(menus.tools->menuAction()->isEnabled());
    QString seen;
    // Triggering the menu item opens a modal window that blocks until it is closed. The zero timer
    // is queued first so it fires inside that window's event loop, records its title and closes
    // it, letting trigger return.
    QTimer::singleShot(0, [&seen] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        QWidget* modal = QApplication::activeModalWidget();
        seen = modal->windowTitle();
        modal->close();
    });
    menus.validatePlan->trigger();
    QCOMPARE(seen, QStringLiteral("Validate"));
}

}  // namespace quaymark

QTEST_MAIN(quaymark::ValidationWindowTest)
#include "validation_window_test.moc"
