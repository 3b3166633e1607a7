// The Suez canal report and the IMDG summary windows on a generated plan:
// their figures, the port box and Not, Copy, Print, and the menu items that
// open them.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "grid/grid.h"
#include "gui/main_window/main_window.h"
#include "gui/reports/imdg_summary_window.h"
#include "gui/reports/suez_window.h"
#include "main_window_rig.h"
#include "plan_generator.h"
#include "platform/numbers.h"
#include "reports/imdg_summary.h"
#include "reports/paged_report.h"
#include "reports/recording_surface.h"
#include "reports/suez_page.h"
#include "session/startup.h"
#include "session/workspace.h"
#include "store/container_fields.h"
#include "temp_folder.h"
#include "window_test_doubles.h"

namespace quaymark {
namespace {

using test::Text;

// Every loaded plan must hold this many containers. OpenPlan checks it, and the totals are
// compared against counts taken from the store.
constexpr int kPlanContainers = 300;
// The IMDG summary row whose first cell reads "Totals".
constexpr int kImdgTotalsRow = 26;
// The Suez column read for the Above, Below and Ship totals, each written as "units/tonnes".
constexpr int kSuezTierTotalsColumn = 8;

// The plan with the class of its first dangerous goods item made unreadable.
std::string WithUnknownClass(std::string plan) {
    // Replaces the text after the first "DGS+IMD+", up to the next '+', ':' or quote, with "X".
    // For example "DGS+IMD+3:" becomes "DGS+IMD+X:". A plan without the segment comes back
    // unchanged.
    const std::string segment = "DGS+IMD+";
    const std::size_t at = plan.find(segment);
    if (at == std::string::npos) return plan;
    const std::size_t from = at + segment.size();
    const std::size_t end = plan.find_first_of("+:'", from);
    plan.replace(from, end - from, "X");
    return plan;
}

// The plan with its first slot moved to the odd deck tier 83, which the Suez
// report has no line for.
std::string WithFirstSlotInTier83(std::string plan) {
    // Finds the first "LOC+147+" and the next separator after it, then overwrites the two
    // characters just before that separator. For example "LOC+147+0120482:" becomes
    // "LOC+147+0120483:".
    const std::string segment = "LOC+147+";
    const std::size_t at = plan.find(segment);
    if (at == std::string::npos) return plan;
    const std::size_t end = plan.find_first_of("+:'", at + segment.size());
    plan.replace(end - 2, 2, "83");
    return plan;
}

// What a summary window recording Print saw of the report it was given.
struct PrintedReport {
    // Number of times the opener was called, so a test can tell one Print from none or two.
    int opened = 0;
    ReportKind kind = ReportKind::ContainerList;
    std::string caption;
    int pages = 0;
    RecordingSurface surface;
};

// The "units/tonnes" of a Suez cell.
struct SuezCell {
    // Both fields stay zero when the cell has no slash.
    int units = 0;
    double tonnes = 0;
};

// Splits at the first slash, so "12/345.6" reads as 12 units and 345.6 tonnes. The units part is
// truncated to an int.
SuezCell ReadSuezCell(std::string_view text) {
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return {};
    return {static_cast<int>(LeadingNumber(text.substr(0, slash))),
            LeadingNumber(text.substr(slash + 1))};
}

// Returns the first row whose column 0 matches exactly, or -1. Tests that order rows by it
// therefore fail when a label is missing.
int FindRow(const Grid& grid, std::string_view first) {
    for (int row = 0; row < grid.Rows(); ++row)
        if (grid.TextView(row, 0) == first) return row;
    return -1;
}

// The text Copy is expected to leave: every cell, header rows included, with tabs between cells
// and CRLF between rows, and no trailing line break. A 2x2 grid a b / c d gives "a\tb\r\nc\td".
QString WholeGridAsCopied(const Grid& grid) {
    QStringList rows;
    for (int row = 0; row < grid.Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.Cols(); ++col) cells << Text(grid.TextView(row, col));
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows.join(QStringLiteral("\r\n"));
}

}  // namespace

class SummaryWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void suezWindowCountsTheTiersOfThePlan();
    void suezSaysUnderTheTableWhatItLeftOut();
    void suezCopyPutsTheWholeReportOnTheClipboard();
    void suezPrintOpensThePreviewOfItsPage();
    void imdgSummaryCountsDeckAndHold();
    void portAndNotRefillTheImdgSummary();
    void imdgCopyPutsTheWholeTableOnTheClipboard();
    void imdgPrintOpensTheStatisticsPage();
    void unknownClassWarnsOnceWhileOpen();
    void menuItemsOpenTheWindowsAfterALoad();

  private:
    void OpenPlan(const std::string& bytes);
    // Triggers a menu item and closes the window it opens; false when no
    // window of type Window opened.
    template <typename Window>
    bool OpensAndCloses(QAction* action);
    std::unique_ptr<SuezWindow> ShowSuez(ReportPreviewOpener preview = {});
    std::unique_ptr<ImdgSummaryWindow> ShowImdg(ReportPreviewOpener preview = {});
    ReportPreviewOpener Recorder(PrintedReport& printed);
    int CountContainers(const std::function<bool(int)>& counted) const;
    std::string_view FieldOf(int container, int field) const {
        return m_rig->workspace->store.Field(container, field);
    }
    bool OnDeck(int container) const;

    std::unique_ptr<test::MainWindowRig> m_rig;
};

// Unlike the statistics tests, nothing is opened here, so the menu test can look at the main
// window before any plan is loaded.
void SummaryWindowsTest::init() {
    PlanOptions options;
    options.containers = kPlanContainers;
    options.seed = 11;
    m_rig = std::make_unique<test::MainWindowRig>(options, test::IsoTypes::Shipped);
}

void SummaryWindowsTest::cleanup() { m_rig.reset(); }

// Each test loads its plan, either the generated one or an edited copy, and stops at once if the
// container count differs.
void SummaryWindowsTest::OpenPlan(const std::string& bytes) {
    m_rig->OpenBytes(bytes);
    QCOMPARE(m_rig->workspace->store.ContainerCount(), kPlanContainers);
}

// The active modal window is closed from a zero-delay timer queued before the trigger, because
// trigger() blocks in the modal loop until the window closes.
template <typename Window>
bool SummaryWindowsTest::OpensAndCloses(QAction* action) {
    bool opened = false;
    // The timer dies with this scope, so a window that never opens leaves no
    // callback behind.
    QObject scope;
    QTimer::singleShot(0, &scope, [&opened] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!window) return;
        opened = true;
        window->CloseButton()->click();
    });
    action->trigger();
    return opened;
}

// Returns nullptr when the window is never exposed. The default opener is empty for tests that
// never print.
std::unique_ptr<SuezWindow> SummaryWindowsTest::ShowSuez(ReportPreviewOpener preview) {
    auto window = std::make_unique<SuezWindow>(
        SummaryWindowSources{*m_rig->workspace, m_rig->boxes, std::move(preview)},
        m_rig->window.get());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
}

std::unique_ptr<ImdgSummaryWindow> SummaryWindowsTest::ShowImdg(ReportPreviewOpener preview) {
    auto window = std::make_unique<ImdgSummaryWindow>(
        SummaryWindowSources{*m_rig->workspace, m_rig->boxes, std::move(preview)},
        m_rig->window.get());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
}

// Records into printed by reference, so printed must outlive the window. Only page 1 is drawn.
ReportPreviewOpener SummaryWindowsTest::Recorder(PrintedReport& printed) {
    return [&printed](PagedReport& report) {
        ++printed.opened;
        printed.kind = report.Kind();
        printed.caption = report.Caption();
        printed.pages = report.Paginate(printed.surface);
        report.DrawPage(printed.surface, 1);
    };
}

// Store indices run from 1 to ContainerCount inclusive.
int SummaryWindowsTest::CountContainers(const std::function<bool(int)>& counted) const {
    int count = 0;
    for (int i = 1; i <= m_rig->workspace->store.ContainerCount(); ++i)
        if (counted(i)) ++count;
    return count;
}

// Reads the last two characters of the slot as the tier, and 80 or more counts as deck. Slot
// "0120482" gives 82 and so deck. A slot shorter than two characters counts as hold.
bool SummaryWindowsTest::OnDeck(int container) const {
    const std::string_view slot = FieldOf(container, FieldSlot);
    return slot.size() >= 2 && LeadingNumber(slot.substr(slot.size() - 2)) >= 80;
}

void SummaryWindowsTest::suezWindowCountsTheTiersOfThePlan() {
    OpenPlan(m_rig->planBytes);
    // Tiers 02 to 22 in the hold and 80 to 98 on deck, even ones only; a
    // break bulk unit counts where it has a weight.
    auto counted = [&](int i, bool deck) {
        const int tier = static_cast<int>(LeadingNumber(FieldOf(i, FieldTier)));
        const bool known = FieldOf(i, FieldTier).size() == 2 && tier % 2 == 0 &&
                           (deck ? tier >= 80 && tier <= 98 : tier >= 2 && tier <= 22);
        const bool bulk = FieldOf(i, FieldGroupType) == "Bulk";
        return known && (!bulk || LeadingNumber(FieldOf(i, FieldWeight)) > 0);
    };
    double deckTonnes = 0;
    double shipTonnes = 0;
    for (int i = 1; i <= kPlanContainers; ++i) {
        // Weights are in kilograms and the report shows tonnes. No tier passes both the deck and
        // the hold range, so no container is added twice to shipTonnes.
        const double tonnes = LeadingNumber(FieldOf(i, FieldWeight)) / 1000;
        if (counted(i, true)) deckTonnes += tonnes;
        if (counted(i, true) || counted(i, false)) shipTonnes += tonnes;
    }
    const int deckUnits = CountContainers([&](int i) { return counted(i, true); });
    const int holdUnits = CountContainers([&](int i) { return counted(i, false); });
    QVERIFY(deckUnits > 0 && holdUnits > 0);

    const std::unique_ptr<SuezWindow> window = ShowSuez();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Suez report"));
    const Grid& report = window->Report();
    QCOMPARE(report.TextView(1, 0), std::string_view("TIER"));
    const int above = FindRow(report, "Above");
    const int below = FindRow(report, "Below");
    const int ship = FindRow(report, "Ship");
    // The deck heading comes before the Above total, and Above before the hold heading. The hold
    // totals come before Ship.
    QVERIFY(FindRow(report, "Above upper deck") < above);
    QVERIFY(above < FindRow(report, "Below upper deck"));
    QVERIFY(below < ship);

    const SuezCell deck = ReadSuezCell(report.TextView(above, kSuezTierTotalsColumn));
    const SuezCell hold = ReadSuezCell(report.TextView(below, kSuezTierTotalsColumn));
    const SuezCell total = ReadSuezCell(report.TextView(ship, kSuezTierTotalsColumn));
    QCOMPARE(deck.units, deckUnits);
    QCOMPARE(hold.units, holdUnits);
    QCOMPARE(total.units, deckUnits + holdUnits);
    // A margin of 0.05 leaves room for the rounding of the shown tonnes.
    QVERIFY(std::abs(deck.tonnes - deckTonnes) <= 0.05);
    QVERIFY(std::abs(total.tonnes - shipTonnes) <= 0.05);

    // A row for each deck tier in use, and none for the others.
    std::set<std::string> deckTiers;
    for (int i = 1; i <= kPlanContainers; ++i)
        if (counted(i, true)) deckTiers.emplace(FieldOf(i, FieldTier));
    // The deck tier rows lie strictly between the deck heading and the Above total, so their
    // number is the gap minus one. It must equal the number of distinct deck tiers in use.
    QCOMPARE(above - FindRow(report, "Above upper deck") - 1, static_cast<int>(deckTiers.size()));
    for (const std::string& tier : deckTiers) QVERIFY2(FindRow(report, tier) > 0, tier.c_str());
}

void SummaryWindowsTest::suezSaysUnderTheTableWhatItLeftOut() {
    {
        OpenPlan(m_rig->planBytes);
        const std::unique_ptr<SuezWindow> window = ShowSuez();
        QVERIFY(window);
        QVERIFY(!window->LeftOutNote()->isVisible());
    }
    OpenPlan(WithFirstSlotInTier83(m_rig->planBytes));
    QCOMPARE(FieldOf(1, FieldTier), std::string_view("83"));
    // The note's weight is the moved container's kilograms over 1000, formatted the way the window
    // formats it. Only the note's start is compared.
    const double tonnes = LeadingNumber(FieldOf(1, FieldWeight)) / 1000;
    const std::unique_ptr<SuezWindow> window = ShowSuez();
    QVERIFY(window);
    QVERIFY(window->LeftOutNote()->isVisible());
    const std::string note = window->LeftOutNote()->text().toStdString();
    const std::string expected = "1 unit(s) with total weight of " +
                                 FormatNumber(tonnes, "####0.0") + " t stand in tier(s) 83";
    QVERIFY2(note.rfind(expected, 0) == 0, note.c_str());
    // The note stands inside the window, not below its edge.
    const QRect noteBox = window->LeftOutNote()->geometry();
    QVERIFY(noteBox.height() > 0 && noteBox.bottom() < window->height());
    // The table's remark row says the same.
    QVERIFY(FindRow(window->Report(), note) > 0);
}

void SummaryWindowsTest::suezCopyPutsTheWholeReportOnTheClipboard() {
    OpenPlan(m_rig->planBytes);
    const std::unique_ptr<SuezWindow> window = ShowSuez();
    QVERIFY(window);
    // Cleared first so a clipboard text left from earlier cannot match by chance.
    QGuiApplication::clipboard()->clear();

    QTest::mouseClick(window->CopyButton(), Qt::LeftButton);

    QCOMPARE(QGuiApplication::clipboard()->text(), WholeGridAsCopied(window->Report()));
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t{1});
    QCOMPARE(m_rig->boxes.shown[0].kind, MessageKind::Information);
    // Titled by the window copied from.
    QCOMPARE(m_rig->boxes.shown[0].title, window->windowTitle());
    QCOMPARE(m_rig->boxes.shown[0].text, QStringLiteral("Table content copied to clipboard!"));
}

void SummaryWindowsTest::suezPrintOpensThePreviewOfItsPage() {
    OpenPlan(m_rig->planBytes);
    PrintedReport printed;
    const std::unique_ptr<SuezWindow> window = ShowSuez(Recorder(printed));
    QVERIFY(window);
    QVERIFY(window->PrintButton()->isEnabled());

    QTest::mouseClick(window->PrintButton(), Qt::LeftButton);

    QCOMPARE(printed.opened, 1);
    QCOMPARE(printed.kind, ReportKind::SuezCanalReport);
    QCOMPARE(printed.caption, std::string("Suez report"));
    QCOMPARE(printed.pages, 1);
    QVERIFY(printed.surface.FindText(std::string(kSuezPageTitle)) != nullptr);
    QVERIFY(printed.surface.FindText("Above upper deck") != nullptr);
}

void SummaryWindowsTest::imdgSummaryCountsDeckAndHold() {
    OpenPlan(m_rig->planBytes);
    // A container is dangerous when its class field is not empty. Twenty-foot units are told from
    // all other sizes by the size field.
    auto dangerous = [&](int i) { return !FieldOf(i, FieldClass).empty(); };
    auto twenty = [&](int i) { return FieldOf(i, FieldSize) == "20"; };
    // Totals row: deck 20, deck other, hold 20, hold other, all 20, all other.
    const std::map<int, int> expected = {
        {1, CountContainers([&](int i) { return dangerous(i) && OnDeck(i) && twenty(i); })},
        {2, CountContainers([&](int i) { return dangerous(i) && OnDeck(i) && !twenty(i); })},
        {5, CountContainers([&](int i) { return dangerous(i) && !OnDeck(i) && twenty(i); })},
        {6, CountContainers([&](int i) { return dangerous(i) && !OnDeck(i) && !twenty(i); })},
        {9, CountContainers([&](int i) { return dangerous(i) && twenty(i); })},
        {10, CountContainers([&](int i) { return dangerous(i) && !twenty(i); })},
    };
    // The plan must hold dangerous goods, or every expected count would be zero and prove nothing.
    QVERIFY(expected.at(9) + expected.at(10) > 0);

    const std::unique_ptr<ImdgSummaryWindow> window = ShowImdg();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("IMDG Summary"));
    const Grid& summary = window->Summary();
    QCOMPARE(summary.TextView(kImdgTotalsRow, 0), std::string_view("Totals"));
    // The unedited plan has no unreadable class, so no warning box is expected below.
    QCOMPARE(window->Counts().unidentifiedClass, 0);
    for (const auto& [col, units] : expected)
        QCOMPARE(static_cast<int>(LeadingNumber(summary.TextView(kImdgTotalsRow, col))), units);
    QVERIFY(window->PortBox()->isVisible());
    QCOMPARE(window->PortBox()->currentText(), QStringLiteral("_All ports"));
    QVERIFY(!window->NotBox()->isEnabled());
    QVERIFY(window->ExcelButton()->isVisible());
    QVERIFY(m_rig->boxes.shown.empty());
}

void SummaryWindowsTest::portAndNotRefillTheImdgSummary() {
    OpenPlan(m_rig->planBytes);
    // With other false this counts dangerous units discharging at port. With other true it counts
    // those discharging anywhere else. Together the two cover every dangerous unit.
    auto dangerousTo = [&](const std::string& port, bool other) {
        return CountContainers([&](int i) {
            return !FieldOf(i, FieldClass).empty() &&
                   (FieldOf(i, FieldDischargePort) == port) != other;
        });
    };
    // The first dangerous container gives a port that surely has dangerous cargo. The earlier
    // QVERIFY-style guard is not repeated here, so the plan must hold some.
    int first = 1;
    while (FieldOf(first, FieldClass).empty()) ++first;
    const std::string port(FieldOf(first, FieldDischargePort));
    const std::unique_ptr<ImdgSummaryWindow> window = ShowImdg();
    QVERIFY(window);
    auto totalUnits = [&] {
        const Grid& summary = window->Summary();
        return static_cast<int>(LeadingNumber(summary.TextView(kImdgTotalsRow, 9)) +
                                LeadingNumber(summary.TextView(kImdgTotalsRow, 10)));
    };
    const int everywhere = totalUnits();

    // Port entries read as the port followed by " [". Index 0 is the all-ports entry, so a real
    // port must be found above it. The last match is kept.
    int index = -1;
    for (int i = 0; i < window->PortBox()->count(); ++i)
        if (window->PortBox()->itemText(i).startsWith(Text(port + " ["))) index = i;
    QVERIFY(index > 0);
    window->PortBox()->setCurrentIndex(index);
    QVERIFY(window->NotBox()->isEnabled());
    QCOMPARE(totalUnits(), dangerousTo(port, false));
    QVERIFY(
        window->PageTitle().starts_with("IMDG Summary - Criteria :  Discharge list - DG for "
                                        "discharge in " +
                                        port + " ["));

    QTest::mouseClick(window->NotBox(), Qt::LeftButton);
    QVERIFY(window->NotBox()->isChecked());
    QCOMPARE(totalUnits(), dangerousTo(port, true));
    QVERIFY(window->PageTitle().starts_with(
        "IMDG Summary - Criteria :  Transit list - all ports of dicharge except " + port));

    // Going back to all ports disables Not, clears it and restores the first total. That total
    // must equal discharge plus transit.
    window->PortBox()->setCurrentIndex(0);
    QVERIFY(!window->NotBox()->isEnabled());
    QVERIFY(!window->NotBox()->isChecked());
    QCOMPARE(totalUnits(), everywhere);
    QCOMPARE(everywhere, dangerousTo(port, false) + dangerousTo(port, true));
    QCOMPARE(window->PageTitle(), std::string("IMDG Summary - Criteria :  _All ports"));
}

void SummaryWindowsTest::imdgCopyPutsTheWholeTableOnTheClipboard() {
    OpenPlan(m_rig->planBytes);
    const std::unique_ptr<ImdgSummaryWindow> window = ShowImdg();
    QVERIFY(window);
    QGuiApplication::clipboard()->clear();

    QTest::mouseClick(window->CopyButton(), Qt::LeftButton);

    QCOMPARE(QGuiApplication::clipboard()->text(), WholeGridAsCopied(window->Summary()));
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t{1});
    QCOMPARE(m_rig->boxes.shown[0].kind, MessageKind::Information);
    QCOMPARE(m_rig->boxes.shown[0].title, QStringLiteral("IMDG Summary"));
    QCOMPARE(m_rig->boxes.shown[0].text, QStringLiteral("Table content copied to clipboard!"));
}

void SummaryWindowsTest::imdgPrintOpensTheStatisticsPage() {
    OpenPlan(WithUnknownClass(m_rig->planBytes));
    PrintedReport printed;
    const std::unique_ptr<ImdgSummaryWindow> window = ShowImdg(Recorder(printed));
    QVERIFY(window);
    QVERIFY(window->PrintButton()->isEnabled());

    QTest::mouseClick(window->PrintButton(), Qt::LeftButton);

    QCOMPARE(printed.opened, 1);
    QCOMPARE(printed.kind, ReportKind::ImdgSummary);
    QCOMPARE(printed.pages, 1);
    QVERIFY(printed.surface.FindText("IMDG Summary - Criteria :  _All ports") != nullptr);
    // The count the window kept is the page's note.
    QCOMPARE(window->Summary().RowData(kUnidentifiedClassRow), 1);
    // On the A4 printable area the notes stand beside the table, word-wrapped.
    std::string notes;
    // Texts at x 10156 or more and below y 1700 are joined in drawing order, and the note is
    // searched in that joined text.
    for (const auto& text : printed.surface.Texts())
        if (text.x >= 10156 && text.y > 1700) notes += text.text;
    QVERIFY(notes.find("File contains 1 containers with unidentified class") != std::string::npos);
}

void SummaryWindowsTest::unknownClassWarnsOnceWhileOpen() {
    OpenPlan(WithUnknownClass(m_rig->planBytes));
    const std::unique_ptr<ImdgSummaryWindow> window = ShowImdg();
    QVERIFY(window);
    // Opening the window counts one unreadable class and raises exactly one warning box.
    QCOMPARE(window->Counts().unidentifiedClass, 1);
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t{1});
    QCOMPARE(m_rig->boxes.shown[0].kind, MessageKind::Warning);
    QCOMPARE(m_rig->boxes.shown[0].text,
             QStringLiteral("Found 1 container(s) of unknown class number!"));

    const int everywhere =
        static_cast<int>(LeadingNumber(window->Summary().TextView(kImdgTotalsRow, 9)));
    // Two round trips through the port box refill the table without changing the total or adding a
    // box.
    for (int round = 0; round < 2; ++round) {
        window->PortBox()->setCurrentIndex(1);
        window->PortBox()->setCurrentIndex(0);
        QCOMPARE(static_cast<int>(LeadingNumber(window->Summary().TextView(kImdgTotalsRow, 9))),
                 everywhere);
    }
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t{1});

    // A window opened anew warns again.
    const std::unique_ptr<ImdgSummaryWindow> again = ShowImdg();
    QVERIFY(again);
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t{2});
}

void SummaryWindowsTest::menuItemsOpenTheWindowsAfterALoad() {
    const MainMenus& menus = m_rig->window->Menus();
    // Before any plan is loaded both menus are disabled.
    QVERIFY(!menus.reports->menuAction()->isEnabled());
    QVERIFY(!menus.statistics->menuAction()->isEnabled());
    OpenPlan(m_rig->planBytes);
    QVERIFY(menus.reports->menuAction()->isEnabled());
    QVERIFY(menus.statistics->menuAction()->isEnabled());
    QVERIFY(menus.suezCanalReport->isEnabled());
    QVERIFY(menus.imdgCargoSummary->isEnabled());
    // Every window of the Statistics menu exists now.
    for (QAction* item : menus.statistics->actions())
        if (!item->isSeparator()) QVERIFY2(item->isEnabled(), qPrintable(item->text()));

    QVERIFY(OpensAndCloses<SuezWindow>(menus.suezCanalReport));
    QVERIFY(OpensAndCloses<ImdgSummaryWindow>(menus.imdgCargoSummary));
    // Opening and closing through the menu raised no message box.
    QVERIFY(m_rig->boxes.shown.empty());
}

}  // namespace quaymark

QTEST_MAIN(quaymark::SummaryWindowsTest)
#include "summary_windows_test.moc"
