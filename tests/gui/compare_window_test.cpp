// The "Compare Plans" window over the loaded plan and a changed copy of it:
// as File > Compare with... opens it, its grid and kind filter, both
// descriptions of the selected unit, Copy and Print.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "compare/comparison_grid.h"
#include "gui/compare/compare_window.h"
#include "gui/grid/grid_view.h"
#include "gui/main_window/main_window.h"
#include "main_window_rig.h"
#include "platform/numbers.h"
#include "reports/paged_report.h"
#include "reports/recording_surface.h"
#include "session/plan_to_compare.h"
#include "window_test_doubles.h"

namespace quaymark {
namespace {

using test::Text;

// A 2.x plan of units given as slot, id and weight.
struct Unit {
    // Written as it stands as the unit's LOC+147 place.
    const char* slot;
    const char* id;
    // Kilograms as text, placed in MEA+WT.
    const char* weight;
};

// Builds a whole 2.x interchange. Each unit gives four segments: slot, discharge port SGSIN,
// weight and EQD. UNT counts the body plus UNH and UNT.
std::string Plan(const std::vector<Unit>& units) {
    std::vector<std::string> body = {"BGM++D1+9", "TDT+20+123E+++XYZ:172:20"};
    for (const Unit& unit : units) {
        body.push_back(std::string("LOC+147+") + unit.slot + "::5");
        body.push_back("LOC+11+SGSIN");
        body.push_back(std::string("MEA+WT++KGM:") + unit.weight);
        body.push_back(std::string("EQD+CN+") + unit.id + "+22G1+++5");
    }
    std::string text = "UNB+UNOA:2+SENDER+RECIPIENT+070512:1230+42'UNH+1+BAPLIE:D:95B:UN:SMDG20'";
    for (const auto& segment : body) text += segment + "'";
    return text + "UNT+" + IntText(static_cast<long long>(body.size()) + 2) + "+1'UNZ+1+42'";
}

// Old: A, B, C, D. New: A moved, B gone, C heavier, D as it was, E new.
const std::vector<Unit> kOld = {{"0010182", "ABCU1234567", "20000"},
                                {"0010282", "MSKU7654321", "20000"},
                                {"0030482", "TGHU1111111", "20000"},
                                {"0050682", "CAXU2222222", "20000"}};
// Against kOld this gives one unit of each kind: A moved from 0010182 to 0070182, B removed, C
// heavier by 5500 kg, D unchanged and E added.
const std::vector<Unit> kNew = {{"0070182", "ABCU1234567", "20000"},
                                {"0030482", "TGHU1111111", "25500"},
                                {"0050682", "CAXU2222222", "20000"},
                                {"0090282", "ZZZU9999997", "20000"}};

// Latin-1 text, which covers the plain kind names compared here.
QStringList Strings(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) list << QString::fromLatin1(text);
    return list;
}

// The texts of one column below the fixed header rows, from top to bottom.
QStringList Column(const Grid& grid, int col) {
    QStringList texts;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        texts << Text(grid.TextView(row, col));
    return texts;
}

}  // namespace

class CompareWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Each test gets a fresh rig with 10 generated containers and the new plan written to new.edi.
    // Each test loads the old plan itself.
    void init();
    void cleanup();

    void menuOpensTheComparisonOfTheLoadedPlan();
    void menuNeedsALoadedPlanAndRefusesANonPlan();
    void gridListsEachKindAndTheFilterNarrowsIt_data();
    void gridListsEachKindAndTheFilterNarrowsIt();
    void selectedUnitIsDescribedAsEachPlanHasIt();
    void copyAndPrintTakeTheGrid();

  private:
    // Loads kOld, reads the new plan and shows the window. It returns null when any step fails, so
    // callers stop at QVERIFY(window). preview receives the report when Print is pressed.
    std::unique_ptr<CompareWindow> ShowWindow(ReportPreviewOpener preview = {});

    std::unique_ptr<test::MainWindowRig> m_rig;
    // Filled by ShowWindow and handed to the window's sources, so it is held for the whole test.
    CargoStore m_newPlan;
    std::string m_newFile;
};

void CompareWindowTest::init() {
    PlanOptions options;
    options.containers = 10;
    m_rig = std::make_unique<test::MainWindowRig>(options, test::IsoTypes::Shipped);
    m_newFile = m_rig->folder->Write("new.edi", Plan(kNew)).string();
}

void CompareWindowTest::cleanup() { m_rig.reset(); }

std::unique_ptr<CompareWindow> CompareWindowTest::ShowWindow(ReportPreviewOpener preview) {
    m_rig->OpenBytes(Plan(kOld));
    // kOld has four units; any other count means the load went wrong.
    if (m_rig->workspace->store.ContainerCount() != 4) return nullptr;
    // A non-empty text from ReadPlanToCompare is an error message.
    if (!ReadPlanToCompare(*m_rig->workspace, m_newFile, m_newPlan).empty()) return nullptr;
    auto window = std::make_unique<CompareWindow>(
        CompareWindowSources{*m_rig->workspace, m_newPlan, m_newFile, m_rig->boxes,
                             std::move(preview)},
        m_rig->window.get());
    window->show();
    // Clicks and cell selections need the window on screen.
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
}

void CompareWindowTest::menuOpensTheComparisonOfTheLoadedPlan() {
    m_rig->OpenBytes(Plan(kOld));
    QString title;
    QString counts;
    int rows = -1;
    QObject scope;
    // The menu item opens the window modally, and trigger() does not return until it closes. This
    // zero-delay timer therefore runs inside the window's own loop to read it and press Close.
    // scope drops the timer if the test ends first.
    QTimer::singleShot(0, &scope, [&] {
        auto* window = qobject_cast<CompareWindow*>(QApplication::activeModalWidget());
        if (!window) return;
        title = window->windowTitle();
        counts = window->CountsLabel()->text();
        // Four listed rows for five units: the unchanged unit is counted but not listed.
        rows = window->Differences().Rows() - window->Differences().FixedRows();
        window->CloseButton()->click();
    });
    // The path the rig hands back when the item asks for a plan to compare with.
    m_rig->files.paths.push_back(m_newFile);
    const QAction* item = m_rig->window->Menus().compareWith;
    // The & makes W the access key, and the text ends in an ellipsis.
    QCOMPARE(item->text(), QString::fromUtf8("Compare &with\u2026"));
    m_rig->window->Menus().compareWith->trigger();
    QCOMPARE(title, QStringLiteral("Compare Plans"));
    QCOMPARE(counts,
             QStringLiteral("Removed : 1   Added : 1   Moved : 1   Changed : 1   Unchanged : 1"));
    QCOMPARE(rows, 4);
    // The loaded plan is still the old one.
    QCOMPARE(m_rig->workspace->store.ContainerCount(), 4);
    // Field 2 still holds B, which the new plan removes.
    QCOMPARE(Text(m_rig->workspace->store.Field(2, FieldContainerId)),
             QStringLiteral("MSKU7654321"));
}

void CompareWindowTest::menuNeedsALoadedPlanAndRefusesANonPlan() {
    // The item stays disabled until a plan is loaded.
    QVERIFY(!m_rig->window->Menus().compareWith->isEnabled());
    m_rig->OpenBytes(Plan(kOld));
    QVERIFY(m_rig->window->Menus().compareWith->isEnabled());
    const std::string text = m_rig->folder->Write("text.edi", "no plan here").string();
    m_rig->files.paths.push_back(text);
    m_rig->window->Menus().compareWith->trigger();
    // A file that is not a plan gives one critical message, and that message names the file.
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t(1));
    QCOMPARE(m_rig->boxes.shown.back().kind, MessageKind::Critical);
    QVERIFY(m_rig->boxes.shown.back().text.contains(Text(text)));
}

void CompareWindowTest::gridListsEachKindAndTheFilterNarrowsIt_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QStringList>("ids");
    const QString a = QStringLiteral("ABCU1234567");
    const QString b = QStringLiteral("MSKU7654321");
    const QString c = QStringLiteral("TGHU1111111");
    const QString e = QStringLiteral("ZZZU9999997");
    // With no filter the rows run Moved, Removed, Changed, Added, each once; D never appears.
    QTest::newRow("all") << int(DifferenceFilter::All)
                         << Strings({"Moved", "Removed", "Changed", "Added"})
                         << QStringList{a, b, c, e};
    QTest::newRow("removed") << int(DifferenceFilter::Removed) << Strings({"Removed"})
                             << QStringList{b};
    QTest::newRow("added") << int(DifferenceFilter::Added) << Strings({"Added"}) << QStringList{e};
    QTest::newRow("moved") << int(DifferenceFilter::Moved) << Strings({"Moved"}) << QStringList{a};
    QTest::newRow("changed") << int(DifferenceFilter::Changed) << Strings({"Changed"})
                             << QStringList{c};
    // The Header filter leaves only the header row.
    QTest::newRow("header") << int(DifferenceFilter::Header) << QStringList{} << QStringList{};
}

void CompareWindowTest::gridListsEachKindAndTheFilterNarrowsIt() {
    QFETCH(int, filter);
    QFETCH(QStringList, kinds);
    QFETCH(QStringList, ids);
    const std::unique_ptr<CompareWindow> window = ShowWindow();
    QVERIFY(window);
    // The combo box index is the DifferenceFilter value.
    window->KindBox()->setCurrentIndex(filter);
    const Grid& grid = window->Differences();
    QCOMPARE(Text(grid.TextView(0, 0)), QStringLiteral("Kind"));
    QCOMPARE(Column(grid, 0), kinds);
    QCOMPARE(Column(grid, 1), ids);
    // A changed row names the field in column 4 and its old and new values in columns 5 and 6.
    if (filter == int(DifferenceFilter::Changed)) {
        QCOMPARE(Text(grid.TextView(1, 4)), QStringLiteral("Weight"));
        QCOMPARE(Text(grid.TextView(1, 5)), QStringLiteral("20000"));
        QCOMPARE(Text(grid.TextView(1, 6)), QStringLiteral("25500"));
    }
}

void CompareWindowTest::selectedUnitIsDescribedAsEachPlanHasIt() {
    const std::unique_ptr<CompareWindow> window = ShowWindow();
    QVERIFY(window);
    const Grid& grid = window->Differences();
    // Row 1: A moved; each side names its own slot.
    test::ClickCell(window->DifferenceView(), 1, 1);
    QVERIFY(window->OldDescription()->toPlainText().contains(QStringLiteral("ABCU1234567")));
    QVERIFY(window->OldDescription()->toPlainText().contains(QStringLiteral("0010182")));
    QVERIFY(window->NewDescription()->toPlainText().contains(QStringLiteral("0070182")));
    // Row 2: B removed; the new plan has none.
    QCOMPARE(Text(grid.TextView(2, 0)), QStringLiteral("Removed"));
    test::ClickCell(window->DifferenceView(), 2, 1);
    QVERIFY(window->OldDescription()->toPlainText().contains(QStringLiteral("MSKU7654321")));
    // A unit missing from a plan shows this fixed text instead of a description.
    QCOMPARE(window->NewDescription()->toPlainText(), QStringLiteral("(not in this plan)"));
}

void CompareWindowTest::copyAndPrintTakeTheGrid() {
    int opened = 0;
    RecordingSurface surface;
    // The opener receives the report the Print button builds. Drawing page 1 onto a
    // RecordingSurface lets the test search the printed text.
    const std::unique_ptr<CompareWindow> window = ShowWindow([&](PagedReport& report) {
        ++opened;
        QCOMPARE(report.Kind(), ReportKind::PlanComparison);
        if (report.Paginate(surface) >= 1) report.DrawPage(surface, 1);
    });
    QVERIFY(window);
    QTest::mouseClick(window->CopyButton(), Qt::LeftButton);
    const QString clip = QGuiApplication::clipboard()->text();
    // Copy puts tab-separated rows on the clipboard, header first, with the grid's columns.
    QVERIFY(clip.startsWith(QStringLiteral("Kind\tContainer Id\tOld slot\tNew slot")));
    QVERIFY(clip.contains(
        QStringLiteral("Changed\tTGHU1111111\t0030482\t0030482\tWeight\t20000\t25500")));

    QVERIFY(window->PrintButton()->isEnabled());
    QTest::mouseClick(window->PrintButton(), Qt::LeftButton);
    QCOMPARE(opened, 1);
    // The printed page carries the window title and the grid's ids and values.
    QVERIFY(surface.FindText(window->Title()) != nullptr);
    QVERIFY(surface.FindText("ZZZU9999997") != nullptr);
    QVERIFY(surface.FindText("25500") != nullptr);
}

}  // namespace quaymark

QTEST_MAIN(quaymark::CompareWindowTest)
#include "compare_window_test.moc"
