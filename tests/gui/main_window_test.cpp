// The main window driven as the user drives it: menus, clicks on the grids,
// the filter list, the go-to button, and the start-up of the program.

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

#include <deque>
#include <memory>
#include <set>

#include "desktop_registration.h"
#include "gui/common/code_page_text.h"
#include "gui/common/container_window.h"
#include "gui/common/file_dialogs.h"
#include "gui/common/message_boxes.h"
#include "gui/grid/grid_model.h"
#include "gui/grid/grid_view.h"
#include "gui/main_window/filter_list_popup.h"
#include "gui/main_window/main_window.h"
#include "main_window_rig.h"
#include "plan_generator.h"
#include "platform/numbers.h"
#include "question_queue.h"
#include "session/container_window_text.h"
#include "session/startup.h"
#include "session/workspace.h"
#include "splash_screen.h"
#include "startup_sequence.h"
#include "temp_folder.h"
#include "window_test_doubles.h"

namespace quaymark {
namespace {

using test::ClickCell;
using test::PaneAsShown;
using test::Text;

// Number of containers in every plan the rig generates. The status texts checked below spell it
// out as the literal "300", so changing it means changing those strings as well.
constexpr int kPlanContainers = 300;

}  // namespace

// Qt Test runs each private slot as a test, calling init() before it and cleanup() after it. A
// slot named with _data supplies rows, and its partner runs once per row.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Builds a fresh rig for each test: a new folder and workspace, a shown window, and a
    // 300-container plan written as plan.edi but not yet opened. Each test decides when to open
    // it.
    void init();
    // Clears the environment override and drops the rig, so that the next test starts from a new
    // folder and window.
    void cleanup();

    // Checks the state before and after File > Open: title, enabled menus, both grids, the panes
    // and the status texts.
    void openingAPlanFillsBothGrids();
    void headerClicksSortTheContainerGrid();
    void choosingAFilterValueShowsOnlyMatchingContainers_data();
    void choosingAFilterValueShowsOnlyMatchingContainers();
    void goToAFilteredOutContainerAsksFirst();
    void goToAnUnknownContainerWarns();
    void copySelectionPutsTheRowsOnTheClipboard_data();
    void copySelectionPutsTheRowsOnTheClipboard();
    void decodingTheSameVoyageTwiceKeepsOneRecentEntry();
    void unrecognisedLinesAllReachTheMessagePane();
    void containerWindowShowsTheContainerAndHidesOnClick();
    void fileDialogFiltersKeepTheProgramsTexts();
    void fileDialogListsBaplieFilesWhateverTheirCase();
    void saveDialogGivesANameTheFiltersExtension();
    void bothLayoutsKeepEveryControlInsideTheWindow();

    void firstStartCreatesTheConfigurationAndOpensTheCommandLine();
    void splashClosesOnAKeyPress();
    void userDesktopFilesOpenBaplieFilesWithThisExecutable();

  private:
    // Opens column's filter list and picks the entry with this text.
    void ChooseFilter(int col, const QString& value);
    // The texts of one column from the first container row down, as the grid holds them now, so
    // the result follows the current sort and filter.
    std::vector<std::string> ColumnTexts(int col) const;
    // Returns an empty string when every container shares the given port; callers must check for
    // that.
    std::string PortOfAnotherContainer(const std::string& port, std::string* id) const;

    // Recreated in each init(). Its destructor tears down the window before the workspace it
    // refers to.
    std::unique_ptr<test::MainWindowRig> m_rig;
};

void MainWindowTest::init() {
    PlanOptions options;
    options.containers = kPlanContainers;
    options.seed = 11;
    m_rig = std::make_unique<test::MainWindowRig>(options, test::IsoTypes::None);
}

void MainWindowTest::cleanup() {
    // Only the first-start test sets this variable, but it is process-wide and would otherwise
    // redirect the program folder in every later test.
    qunsetenv("QUAYMARK_HOME");
    m_rig.reset();
}

// Opens the list with a click on the filter row, clicks the single exact match at the centre of
// its rectangle, then lets the grid refill before the caller reads it.
void MainWindowTest::ChooseFilter(int col, const QString& value) {
    ClickCell(m_rig->window->ContainerView(), kFilterRow, col);
    FilterListPopup* list = m_rig->window->FilterList();
    QVERIFY(list->isVisible());
    const QList<QListWidgetItem*> items = list->findItems(value, Qt::MatchExactly);
    // Exactly one entry must match. A missing or duplicated value fails the test here instead of
    // clicking the wrong item.
    QCOMPARE(items.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items[0]).center());
    // Choosing an entry closes the list; only Escape was checked to close it without choosing.
    QVERIFY(!list->isVisible());
    QCoreApplication::processEvents();
}

std::vector<std::string> MainWindowTest::ColumnTexts(int col) const {
    // Reads the grid rather than the store, so that hidden and reordered rows show up.
    const Grid& grid = m_rig->window->Containers().Table();
    std::vector<std::string> texts;
    for (int row = kFirstContainerRow; row < grid.Rows(); ++row)
        texts.push_back(grid.TextMatrix(row, col));
    return texts;
}

// A container whose discharge port differs from port; its id goes to id.
std::string MainWindowTest::PortOfAnotherContainer(const std::string& port, std::string* id) const {
    const CargoStore& store = m_rig->workspace->store;
    // Store records are numbered from 1 through ContainerCount inclusive.
    for (int i = 1; i <= store.ContainerCount(); ++i) {
        // Takes the first record whose port differs, so the result is stable for a fixed seed.
        if (store.Field(i, FieldDischargePort) != port) {
            *id = std::string(store.Field(i, FieldContainerId));
            return std::string(store.Field(i, FieldDischargePort));
        }
    }
    return {};
}

void MainWindowTest::openingAPlanFillsBothGrids() {
    // Before any plan is open, the title is bare and the Options menu and Go button are disabled.
    QCOMPARE(m_rig->window->windowTitle(), QStringLiteral("Quaymark"));
    QVERIFY(!m_rig->window->Menus().options->menuAction()->isEnabled());
    QVERIFY(!m_rig->window->GoButton()->isEnabled());
    // The main window is built without a maximise button.
    QVERIFY(!(m_rig->window->windowFlags() & Qt::WindowMaximizeButtonHint));

    // Open queues the path in the file-dialog double and triggers the menu action, so no real
    // dialog appears.
    m_rig->Open(m_rig->plan);

    const CargoStore& store = m_rig->workspace->store;
    QCOMPARE(store.ContainerCount(), kPlanContainers);
    // One dialog request only, made with the Baplie filter and starting in the program folder,
    // which is the rig's temp folder.
    QCOMPARE(m_rig->files.asked.size(), std::size_t(1));
    QCOMPARE(m_rig->files.asked[0].filter, std::string(kBaplieFilter));
    QCOMPARE(m_rig->files.asked[0].folder.string(), m_rig->folder->Path().string());
    QCOMPARE(m_rig->window->windowTitle(), QStringLiteral("Quaymark - plan.edi"));

    // Port summary: one row per discharge port, an empty row, the totals.
    std::set<std::string> ports;
    // The set removes duplicate ports, so its size is the number of distinct discharge ports.
    for (int i = 1; i <= store.ContainerCount(); ++i)
        ports.insert(std::string(store.Field(i, FieldDischargePort)));
    const Grid& summary = m_rig->window->PortSummary();
    const int portRows = static_cast<int>(ports.size());
    // Header row, one row per port, an empty row and the totals row. For example, 5 ports give 1 +
    // 5 + 2 = 8 rows.
    QCOMPARE(summary.Rows(), 1 + portRows + 2);
    QCOMPARE(summary.TextMatrix(summary.Rows() - 1, 0), std::string("Totals o/b"));
    // The totals row counts every container on board.
    QCOMPARE(summary.TextMatrix(summary.Rows() - 1, 1), IntText(kPlanContainers));
    // The stored status text and the label that displays it must agree.
    QCOMPARE(m_rig->window->GetStatusText(StatusText::Right), "Ports : " + IntText(portRows));
    QCOMPARE(m_rig->window->StatusLabel(StatusText::Right)->text(),
             Text("Ports : " + IntText(portRows)));

    // Container grid: every container, shown by the view.
    const Grid& containers = m_rig->window->Containers().Table();
    // The grid keeps kFirstContainerRow fixed rows above the containers, while the view's model
    // counts only the container rows.
    QCOMPARE(containers.Rows(), kFirstContainerRow + kPlanContainers);
    QCOMPARE(m_rig->window->ContainerView()->Model()->rowCount(), kPlanContainers);
    // The summary view likewise leaves out its header row: ports plus the empty row and the
    // totals.
    QCOMPARE(m_rig->window->PortSummaryView()->Model()->rowCount(), portRows + 2);
    QCOMPARE(m_rig->window->StatusLabel(StatusText::Middle)->text(),
             QStringLiteral("Records : 300  From : 300"));

    // Panes: the header lines and the decoding summary, as the reader wrote them.
    QVERIFY(m_rig->window->MessagePane().find("\r\n") != std::string::npos);
    // The pane text keeps the reader's \r\n line ends; PaneAsShown gives the text the widget is
    // expected to display.
    QCOMPARE(m_rig->window->MessagePaneWidget()->toPlainText(),
             PaneAsShown(m_rig->window->MessagePane()));
    QVERIFY(m_rig->window->SummaryPane().starts_with("Lines : "));
    QCOMPARE(m_rig->window->SummaryPaneWidget()->toPlainText(),
             PaneAsShown(m_rig->window->SummaryPane()));

    const MainMenus& menus = m_rig->window->Menus();
    // Opening a plan enables every menu that was disabled before.
    QVERIFY(menus.options->menuAction()->isEnabled());
    QVERIFY(menus.statistics->menuAction()->isEnabled());
    QVERIFY(menus.exportData->menuAction()->isEnabled());
    QVERIFY(menus.reports->menuAction()->isEnabled());
    QVERIFY(menus.removeFilter->isEnabled());
    QVERIFY(menus.copySelection->isEnabled());
    QVERIFY(m_rig->window->GoButton()->isEnabled());
    // The progress bar returns to 0 once the decode ends.
    QCOMPARE(m_rig->window->ProgressBar()->value(), 0);
    // A clean plan raises no message box.
    QVERIFY(m_rig->boxes.shown.empty());
}

void MainWindowTest::headerClicksSortTheContainerGrid() {
    m_rig->Open(m_rig->plan);
    const Grid& grid = m_rig->window->Containers().Table();
    // Column 0 is sorted at first, so a first click on it reverses; a first
    // click elsewhere keeps the direction; a second click reverses.
    struct Step {
        int col;
        bool ascending;
    };
    // Trace: column 0 starts ascending, so the click makes it descending. Weight keeps that
    // descending direction on its first click, then turns ascending on the second. Container id
    // keeps ascending on its first click.
    const Step steps[] = {
        {0, false}, {FieldWeight, false}, {FieldWeight, true}, {FieldContainerId, true}};
    // Starts at 0 because column 0 is the sorted column before any click.
    int previous = 0;
    for (const Step& step : steps) {
        // Row 0 is the header row; a click there sorts.
        ClickCell(m_rig->window->ContainerView(), 0, step.col);
        QCoreApplication::processEvents();
        const std::vector<std::string> texts = ColumnTexts(step.col);
        QCOMPARE(static_cast<int>(texts.size()), kPlanContainers);
        for (std::size_t i = 1; i < texts.size(); ++i) {
            // Weights are compared by their leading number, because text order would put "10"
            // before "9".
            const bool numbers = step.col == FieldWeight;
            const bool inOrder =
                numbers ? (step.ascending ? LeadingNumber(texts[i - 1]) <= LeadingNumber(texts[i])
                                          : LeadingNumber(texts[i - 1]) >= LeadingNumber(texts[i]))
                        : (step.ascending ? texts[i - 1] <= texts[i] : texts[i - 1] >= texts[i]);
            QVERIFY2(inOrder,
                     qPrintable(
                         QStringLiteral("column %1 rows %2, %3").arg(step.col).arg(i - 1).arg(i)));
        }
        // Only the sorted column shows an arrow. The column sorted before must lose its arrow
        // unless the same column was clicked again.
        QCOMPARE(grid.CellPicture(0, step.col),
                 step.ascending ? GridPicture::SortAscending : GridPicture::SortDescending);
        if (previous != step.col) QCOMPARE(grid.CellPicture(0, previous), GridPicture::None);
        previous = step.col;
    }
}

void MainWindowTest::choosingAFilterValueShowsOnlyMatchingContainers_data() {
    // Both rows clear the filter afterwards, one by double-clicking a container cell and one with
    // Ctrl+F.
    QTest::addColumn<bool>("byDoubleClick");
    QTest::newRow("double click on the grid") << true;
    QTest::newRow("Ctrl+F") << false;
}

void MainWindowTest::choosingAFilterValueShowsOnlyMatchingContainers() {
    QFETCH(bool, byDoubleClick);
    m_rig->Open(m_rig->plan);
    const Grid& grid = m_rig->window->Containers().Table();

    // The list opens under the filter cell, right edges aligned, sorted
    // without regard to case with "(All)" first.
    ClickCell(m_rig->window->ContainerView(), kFilterRow, FieldDischargePort);
    FilterListPopup* list = m_rig->window->FilterList();
    QVERIFY(list->isVisible());
    // Cell rectangle in the view's coordinates; it is mapped into the window because the list is
    // the window's child.
    const QRect cell = m_rig->window->ContainerView()->CellRect(kFilterRow, FieldDischargePort);
    // The list is a child of the window, so that a click elsewhere closes it
    // and still reaches its target.
    const QRect cellInWindow(
        m_rig->window->ContainerView()->mapTo(m_rig->window.get(), cell.topLeft()), cell.size());
    QCOMPARE(list->geometry().right(), cellInWindow.right());
    // QRect::bottom() is top + height - 1, so +1 puts the list's top on the first pixel below the
    // cell.
    QCOMPARE(list->geometry().top(), cellInWindow.bottom() + 1);
    QVERIFY(list->count() > 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("(All)"));
    // Starts at 2 so that "(All)" at index 0 is left out of the order check.
    for (int i = 2; i < list->count(); ++i)
        QVERIFY(list->item(i - 1)->text().compare(list->item(i)->text(), Qt::CaseInsensitive) <= 0);
    // The first real value, taken from the list itself, so at least one container matches it.
    const QString port = list->item(1)->text();
    // Escape closes the list without applying anything.
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!list->isVisible());

    ChooseFilter(FieldDischargePort, port);
    // Counted from the store, independently of the grid, to check what the filter kept.
    int expected = 0;
    for (int i = 1; i <= m_rig->workspace->store.ContainerCount(); ++i)
        expected += Text(m_rig->workspace->store.Field(i, FieldDischargePort)) == port;
    QCOMPARE(grid.Rows() - kFirstContainerRow, expected);
    for (const std::string& text : ColumnTexts(FieldDischargePort)) QCOMPARE(Text(text), port);
    // The filter cell shows the value that was chosen.
    QCOMPARE(Text(grid.TextMatrix(kFilterRow, FieldDischargePort)), port);
    QCOMPARE(m_rig->window->StatusLabel(StatusText::Middle)->text(),
             QStringLiteral("Records : %1  From : 300").arg(expected));
    QCOMPARE(m_rig->window->ContainerView()->Model()->rowCount(), expected);

    if (byDoubleClick)
        ClickCell(m_rig->window->ContainerView(), kFirstContainerRow, FieldBay, true);
    else {
        // The offscreen platform leaves a closed popup the active window,
        // where a desktop hands activation back.
        m_rig->window->activateWindow();
        // Waits until activation has actually moved, because a key click sent before that would go
        // to the popup.
        QTRY_COMPARE(QApplication::activeWindow(), m_rig->window.get());
        QTest::keyClick(m_rig->window.get(), Qt::Key_F, Qt::ControlModifier);
    }
    QCoreApplication::processEvents();
    // Either way, every container returns and the filter cell reads kAllFilter.
    QCOMPARE(grid.Rows() - kFirstContainerRow, kPlanContainers);
    QCOMPARE(grid.TextMatrix(kFilterRow, FieldDischargePort), std::string(kAllFilter));
    QCOMPARE(m_rig->window->ContainerView()->Model()->rowCount(), kPlanContainers);
}

void MainWindowTest::goToAFilteredOutContainerAsksFirst() {
    m_rig->Open(m_rig->plan);
    const Grid& grid = m_rig->window->Containers().Table();
    // Filters on container 1's own port, so any container with another port is hidden.
    const std::string port(m_rig->workspace->store.Field(1, FieldDischargePort));
    ChooseFilter(FieldDischargePort, Text(port));
    const int filteredRows = grid.Rows();
    std::string id;
    // Needs a container with another port; a plan with a single port would make the test
    // meaningless.
    QVERIFY(!PortOfAnotherContainer(port, &id).empty());

    // No: the grid stays as it was. The answer is taken in capitals.
    m_rig->boxes.inputs.push_back(Text(id).toLower());
    // The question box takes No from the queued answers.
    m_rig->boxes.answers.Queue(MessageAnswer::No);
    QTest::mouseClick(m_rig->window->GoButton(), Qt::LeftButton);
    QCOMPARE(m_rig->boxes.inputTitles.back(), QStringLiteral("Goto container"));
    // The prompt shows the first record's id as an example of the expected format.
    QCOMPARE(m_rig->boxes.prompts.back(),
             QStringLiteral("Enter container id in format ") +
                 Text(m_rig->workspace->store.Field(1, FieldContainerId)));
    // Input prompts are recorded apart from shown, so shown holds only the question.
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t(1));
    QCOMPARE(m_rig->boxes.shown[0].kind, MessageKind::Question);
    QCOMPARE(m_rig->boxes.shown[0].title, QStringLiteral("Goto container"));
    QCOMPARE(m_rig->boxes.shown[0].text,
             QStringLiteral("Container is not currently visible due to applied filter.\r\n"
                            "Do you want to remove filter and show container?"));
    // After No, the row count and the filter are unchanged.
    QCOMPARE(grid.Rows(), filteredRows);
    QCOMPARE(grid.TextMatrix(kFilterRow, FieldDischargePort), port);

    // Yes: the filter goes and the container becomes the current row.
    m_rig->boxes.inputs.push_back(Text(id));
    m_rig->boxes.answers.Queue(MessageAnswer::Yes);
    QTest::mouseClick(m_rig->window->GoButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // A second question, and no warning: the container was found.
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t(2));
    QCOMPARE(grid.Rows(), kFirstContainerRow + kPlanContainers);
    QCOMPARE(grid.TextMatrix(kFilterRow, FieldDischargePort), std::string(kAllFilter));
    // grid.Row() is the current row, which must now hold the requested id.
    QCOMPARE(grid.TextMatrix(grid.Row(), FieldContainerId), id);
    // The view scrolls so that the current row is on screen.
    QVERIFY(m_rig->window->ContainerView()->RowIsVisible(grid.Row()));
    // Going to a container also puts its details, starting with its id, in the summary pane.
    QVERIFY(m_rig->window->SummaryPane().starts_with(id + "\r\n"));
}

void MainWindowTest::goToAnUnknownContainerWarns() {
    m_rig->Open(m_rig->plan);
    // A well-formed id that the generated plan does not contain.
    m_rig->boxes.inputs.push_back(QStringLiteral("XXXU0000000"));
    QTest::mouseClick(m_rig->window->GoButton(), Qt::LeftButton);
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t(1));
    // A missing id is a warning, not a question.
    QCOMPARE(m_rig->boxes.shown[0].kind, MessageKind::Warning);
    QCOMPARE(m_rig->boxes.shown[0].text,
             QStringLiteral("Container XXXU0000000 not found in cargo plan."));

    // An empty answer (or Cancel) does nothing at all.
    QTest::mouseClick(m_rig->window->GoButton(), Qt::LeftButton);
    // Still one box after the click that had no queued input: nothing new was shown.
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t(1));
}

void MainWindowTest::copySelectionPutsTheRowsOnTheClipboard_data() {
    // Use -1 for "no shift click", so that the single click alone makes the selection.
    QTest::addColumn<int>("lastClickedRow");
    QTest::addColumn<int>("firstCopied");
    QTest::addColumn<int>("copied");
    // A single cell copies every container; a range of rows copies those rows
    // (the click on a row selects it from its first column, the shift click
    // on the last column ends the range there).
    QTest::newRow("one cell") << -1 << kFirstContainerRow << kPlanContainers;
    // Trace: the first click is at row +3 and the shift click at row +7, which gives rows +3
    // through +7 inclusive, five rows.
    QTest::newRow("rows 5 to 9 by shift click")
        << kFirstContainerRow + 7 << kFirstContainerRow + 3 << 5;
}

void MainWindowTest::copySelectionPutsTheRowsOnTheClipboard() {
    QFETCH(int, lastClickedRow);
    QFETCH(int, firstCopied);
    QFETCH(int, copied);
    m_rig->Open(m_rig->plan);
    const Grid& grid = m_rig->window->Containers().Table();
    // One expected clipboard line: every column's text joined with tabs.
    auto rowText = [&grid](int row) {
        QString text;
        for (int c = 0; c < kContainerGridCols; ++c)
            text += (c ? QStringLiteral("\t") : QString()) + Text(grid.TextMatrix(row, c));
        return text;
    };
    // Taken before any click, from the grid's rows, as the expected first and last lines.
    const QString first = rowText(firstCopied);
    const QString last = rowText(firstCopied + copied - 1);

    // Row +3 on the slot column. On its own this single cell leads to every container being
    // copied.
    ClickCell(m_rig->window->ContainerView(), kFirstContainerRow + 3, FieldSlot);
    if (lastClickedRow >= 0) {
        const QRect cell =
            m_rig->window->ContainerView()->CellRect(lastClickedRow, kContainerGridCols - 1);
        QWidget* viewport = m_rig->window->ContainerView()->viewport();
        // The shift click position is mapped from the view into the viewport, which is the widget
        // that receives mouse events.
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier,
                          viewport->mapFrom(m_rig->window->ContainerView(), cell.center()));
    }
    m_rig->window->Menus().copySelection->trigger();
    // The line count equals the copied count, so the text has no trailing \r\n; otherwise split
    // would add an empty entry.
    const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), copied);
    QCOMPARE(lines.front(), first);
    QCOMPARE(lines.back(), last);
    const QString summary =
        QString::number(copied) + QStringLiteral(" containers copied to clipboard");
    // The summary pane reports how many containers were copied, both as stored and as displayed.
    QCOMPARE(Text(m_rig->window->SummaryPane()), summary);
    QCOMPARE(m_rig->window->SummaryPaneWidget()->toPlainText(), summary);
    // The grid stays where the user clicked.
    QCOMPARE(grid.Row(), kFirstContainerRow + 3);
    // The view's index is offset by the model's fixed rows; adding them gives the grid row.
    QCOMPARE(m_rig->window->ContainerView()->currentIndex().row() +
                 m_rig->window->ContainerView()->Model()->FixedRows(),
             kFirstContainerRow + 3);
}

void MainWindowTest::decodingTheSameVoyageTwiceKeepsOneRecentEntry() {
    const MainMenus& menus = m_rig->window->Menus();
    // With nothing decoded yet, neither the first recent entry nor its separator shows.
    QVERIFY(!menus.recent[0]->isVisible());
    QVERIFY(!menus.recentSeparator->isVisible());

    m_rig->Open(m_rig->plan);
    // Same bytes under another name: the same voyage, which must not add a second entry.
    const std::filesystem::path copy = m_rig->folder->Write("same-voyage.edi", m_rig->planBytes);
    m_rig->Open(copy);

    const Settings& settings = m_rig->workspace->settings;
    const std::string caption = settings.ReadSetting("Recent", "Item0", "", 60);
    QVERIFY(caption.size() > 2);
    // One entry only, even though two files were opened.
    QCOMPARE(settings.ReadSetting("Recent", "Item1", "", 60), std::string());
    // Both decodes are counted, including the duplicate.
    QCOMPARE(settings.ReadSetting("Counts", "Files", "0", 10), std::string("2"));
    QVERIFY(menus.recent[0]->isVisible());
    // The menu text is the saved caption after an "&1 " accelerator prefix.
    QCOMPARE(menus.recent[0]->text(), QStringLiteral("&1 ") + Text(caption));
    QVERIFY(!menus.recent[1]->isVisible());
    QVERIFY(menus.recentSeparator->isVisible());
    // The entry keeps its own copy of the plan in the program folder, Recent0.Bpr, and no second
    // copy is written.
    QCOMPARE(m_rig->folder->Read("Recent0.Bpr"), m_rig->planBytes);
    QVERIFY(!std::filesystem::exists(m_rig->folder->File("Recent1.Bpr")));

    // The entry opens its copy and names the voyage in the title; Open
    // Baplie then starts in the program folder.
    menus.recent[0]->trigger();
    QCOMPARE(m_rig->window->windowTitle(), QStringLiteral("Quaymark - ") + Text(caption));
    // After opening from the list, the current plan is that copy, named relative to the program
    // folder.
    QCOMPARE(m_rig->workspace->currentBapliePath, std::string("Recent0.Bpr"));
    m_rig->window->Menus().openBaplie->trigger();
    // The next Open dialog starts in the program folder.
    QCOMPARE(m_rig->files.asked.back().folder.string(), m_rig->folder->Path().string());
}

void MainWindowTest::unrecognisedLinesAllReachTheMessagePane() {
    // Many segments without a handler, then a segment made only of a line
    // break, which stops the decode and leaves the lines in the pane.
    constexpr int kUnknown = 4000;
    // An interchange header, followed by segments that no handler recognises.
    std::string bytes = "UNB+UNOA:2+SENDER+RECIPIENT+250101:1200+1'";
    // XYZ+0 through XYZ+3999, each ended by an apostrophe.
    for (int i = 0; i < kUnknown; ++i) bytes += "XYZ+" + IntText(i) + "'";
    // A segment made of just \r\n, then the trailer.
    bytes += "\r\n'UNZ+1+1'";
    m_rig->Open(m_rig->folder->Write("unknown.edi", bytes));

    const std::string pane = m_rig->window->MessagePane();
    QVERIFY(pane.find("Line 1: Unrecognized : XYZ+0") != std::string::npos);
    // The first and last unknown segments both appear, so no line is dropped even at 4000 lines.
    QVERIFY(pane.find("Line 4000: Unrecognized : XYZ+3999") != std::string::npos);
    QCOMPARE(m_rig->window->MessagePaneWidget()->toPlainText(), PaneAsShown(pane));
    // One block per unrecognised line plus one more in the widget.
    QCOMPARE(m_rig->window->MessagePaneWidget()->document()->blockCount(), 1 + kUnknown);
}

void MainWindowTest::containerWindowShowsTheContainerAndHidesOnClick() {
    m_rig->Open(m_rig->plan);
    const CargoStore& store = m_rig->workspace->store;
    // A standalone container window for record 2, with the main window as parent.
    ContainerWindow window(store, m_rig->workspace->reference, 2, m_rig->window.get());
    // The title is "<slot> - <container id>" for that record.
    QCOMPARE(window.windowTitle(), Text(std::string(store.Field(2, FieldSlot)) + " - " +
                                        std::string(store.Field(2, FieldContainerId))));
    const QString text = window.Text()->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Container Id : ") +
                            Text(store.Field(2, FieldContainerId))));
    // The whole text matches ContainerWindowText for the same record, after PaneAsShown.
    QCOMPARE(text, PaneAsShown(ContainerWindowText(store, m_rig->workspace->reference, 2)));
    QVERIFY(window.Text()->isReadOnly());

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Every line whole on one line of the window: the id and the port names
    // are not broken onto lines of their own.
    QCOMPARE(window.Text()->document()->lineCount(), window.Text()->document()->blockCount());
    // A click anywhere inside the text hides the window.
    QTest::mouseClick(window.Text()->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!window.isVisible());
}

void MainWindowTest::fileDialogFiltersKeepTheProgramsTexts() {
    // Each case pairs a program filter string with the Qt name filters it should become.
    const struct {
        std::string_view filter;
        QStringList expected;
    } cases[] = {
        {kBaplieFilter,
         {QStringLiteral("Baplie Files (*.Edi)"), QStringLiteral("Baplie Text (*.Txt)"),
          QStringLiteral("All Files (*.*)")}},
        {kRkemFilter,
         {QStringLiteral("Loadstar RKEM Files (*.Rkm)"),
          QStringLiteral("LoadStar Text Files (*.Txt)"),
          QStringLiteral("LoadStar Ini Files (*.Ini)"), QStringLiteral("All Files (*.*)")}},
        {"Tables|*.dbf;*.csv", {QStringLiteral("Tables (*.dbf *.csv)")}},
    };
    for (const auto& c : cases) QCOMPARE(QtNameFilters(c.filter), c.expected);
}

void MainWindowTest::saveDialogGivesANameTheFiltersExtension() {
    // A name typed without an extension is saved with the filter's: a PDF
    // never becomes report.txt. Open dialogs and filters of all files keep
    // the program's own "txt".
    struct Case {
        bool save;
        std::string_view filter;
        QString suffix;
    };
    const Case cases[] = {{true, "PDF Files (*.pdf)|*.pdf", QStringLiteral("pdf")},
                          {true, "All Files (*.*)|*.*", QStringLiteral("txt")},
                          {false, "PDF Files (*.pdf)|*.pdf", QStringLiteral("txt")}};
    // The real dialogs, not the test double, are used here.
    QtFileDialogs files(m_rig->folder->Path());
    for (const Case& c : cases) {
        QString suffix;
        // With a 0 ms single shot, the lambda runs once the modal dialog's own event loop starts.
        // It reads the suffix and rejects, so GetFileName returns.
        QTimer::singleShot(0, this, [&suffix] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(window);
                    dialog && dialog->isVisible()) {
                    suffix = dialog->defaultSuffix();
                    dialog->reject();
                }
        });
        // A rejected dialog gives an empty file name.
        QCOMPARE(
            files.GetFileName(m_rig->window.get(), c.save, c.filter, m_rig->folder->Path(), ""),
            std::string());
        QCOMPARE(suffix, c.suffix);
    }
}

void MainWindowTest::fileDialogListsBaplieFilesWhateverTheirCase() {
    const std::filesystem::path plans = m_rig->folder->File("plans");
    std::filesystem::create_directory(plans);
    // Three files match .edi in different cases; d.txt and e.edix must not be listed.
    for (const char* name : {"a.edi", "b.EDI", "c.Edi", "d.txt", "e.edix"})
        m_rig->folder->Write(std::string("plans/") + name, "x");
    const QString programFolder = QString::fromStdString(m_rig->folder->Path().string());
    // Moves the current folder away from the program folder, so the check at the end shows that it
    // was restored.
    QDir::setCurrent(QString::fromStdString(plans.string()));

    // The open dialog with the Baplie filter: the user sees the files in
    // their folder and picks one. Whatever happens, the dialog is closed.
    QString title;
    QString nameFilter;
    QStringList listed;
    QSize dialogSize;
    QSize roomSize;
    bool handled = false;
    // GetFileName blocks in a modal loop, so a 10 ms timer plays the user. The handled flag makes
    // it act on one dialog only once.
    QTimer user;
    user.setInterval(10);
    connect(&user, &QTimer::timeout, this, [&] {
        if (handled) return;
        QFileDialog* dialog = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<QFileDialog*>(window);
                candidate && candidate->isVisible())
                dialog = candidate;
        // Keeps polling until a visible file dialog exists.
        if (!dialog) return;
        handled = true;
        title = dialog->windowTitle();
        dialogSize = dialog->size();
        // The screen's available size is kept so the size check can scale down on small screens.
        roomSize = dialog->screen()->availableGeometry().size();
        nameFilter = dialog->selectedNameFilter();
        if (auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"))) {
            auto names = [list] {
                QStringList shown;
                for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                    shown << list->model()->index(row, 0, list->rootIndex()).data().toString();
                shown.sort();
                return shown;
            };
            // The listing can fill after the dialog shows, so this waits up to 5 s for at least
            // three entries.
            if (QTest::qWaitFor([&] { return names().size() >= 3; }, 5000)) listed = names();
        }
        // The user types the name and presses Open.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QStringLiteral("b.EDI"));
        // Accepts with the typed name. If the dialog is still open, it is rejected, so the test
        // never hangs on it.
        static_cast<QDialog*>(dialog)->accept();
        if (dialog->isVisible()) dialog->reject();
    });
    user.start();
    QtFileDialogs dialogs(m_rig->folder->Path());
    const std::string chosen = dialogs.GetFileName(nullptr, false, kBaplieFilter, plans, "");

    QVERIFY(handled);
    QCOMPARE(title, QStringLiteral("Quaymark"));
    // Opened large, not at the toolkit's small size that cuts long names.
    QVERIFY2(
        dialogSize.width() >= std::min(900, roomSize.width() * 9 / 10) &&
            dialogSize.height() >= std::min(560, roomSize.height() * 9 / 10),
        qPrintable(QStringLiteral("%1 x %2").arg(dialogSize.width()).arg(dialogSize.height())));
    // The Baplie filter's first entry is the one selected.
    QCOMPARE(nameFilter, QStringLiteral("Baplie Files (*.Edi)"));
    // Sorted names: the three .edi files in any case are listed.
    QCOMPARE(listed, (QStringList{QStringLiteral("a.edi"), QStringLiteral("b.EDI"),
                                  QStringLiteral("c.Edi")}));
    QCOMPARE(QString::fromStdString(chosen), QString::fromStdString((plans / "b.EDI").string()));
    // The program folder is the current folder again afterwards.
    QCOMPARE(QDir::currentPath(), programFolder);
}

void MainWindowTest::bothLayoutsKeepEveryControlInsideTheWindow() {
    QSize sizes[2];
    for (MainLayout layout : {MainLayout::Normal, MainLayout::Compact}) {
        // A second window over the rig's workspace, built once per layout.
        MainWindow window(*m_rig->workspace, *m_rig->run, m_rig->boxes, m_rig->files, layout);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect area = window.centralWidget()->rect();
        for (QWidget* control :
             window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(area.contains(control->geometry()), control->metaObject()->className());
        // The status texts share the bottom line, below the container grid.
        const int top = window.StatusLabel(StatusText::Right)->y();
        QCOMPARE(window.StatusLabel(StatusText::Middle)->y(), top);
        QCOMPARE(window.StatusLabel(StatusText::Weight)->y(), top);
        // The status row begins at or below the container view's bottom edge.
        QVERIFY(top >= window.ContainerView()->geometry().bottom());
        // A bool used as an index: 0 for Normal, 1 for Compact.
        sizes[layout == MainLayout::Compact] = window.size();
    }
    // Compact must be smaller in both width and height.
    QVERIFY(sizes[1].width() < sizes[0].width());
    QVERIFY(sizes[1].height() < sizes[0].height());
    // The layout switches to Normal at exactly 13000 and stays Compact below it.
    QCOMPARE(ChooseMainLayout(12999), MainLayout::Compact);
    QCOMPARE(ChooseMainLayout(13000), MainLayout::Normal);
}

void MainWindowTest::firstStartCreatesTheConfigurationAndOpensTheCommandLine() {
    // Drops the rig's window; the start-up sequence builds its own.
    m_rig->window.reset();
    test::TempFolder home;
    const std::filesystem::path plan = home.Write("start plan.edi", m_rig->planBytes);
    // Points the program folder at a new home folder; the sequence then reports that folder as
    // programFolder.
    qputenv("QUAYMARK_HOME", QByteArray::fromStdString(home.Path().string()));

    StartUpOptions options;
    options.executableFolder = home.File("bin");
    options.installedDataFolder = home.File("data");
    // Quoted because the path contains a space.
    options.commandLine = "\"" + plan.string() + "\"";
    options.showSplash = false;
    // No splash and no file-type registration are run in the test.
    options.registerFileType = false;
    options.layout = MainLayout::Normal;
    // The sequence shares the rig's doubles, so its boxes land in m_rig->boxes.
    options.boxes = &m_rig->boxes;
    options.files = &m_rig->files;
    {
        // The block ends the sequence before its settings file is read.
        StartUpSequence startUp(options);
        // Prepare comes before Finish; the second start checks the recent menu between the two.
        startUp.Prepare();
        startUp.Finish();
        QCOMPARE(startUp.Window().windowTitle(), QStringLiteral("Quaymark - start plan.edi"));
        QCOMPARE(startUp.GetWorkspace().store.ContainerCount(), kPlanContainers);
        QCOMPARE(startUp.GetWorkspace().programFolder, home.Path());
        // Exit closes the window.
        startUp.Window().Menus().exit->trigger();
        QVERIFY(!startUp.Window().isVisible());
    }

    const std::string ini = home.Read("Quaymark.Ini");
    QVERIFY(ini.starts_with(";QUAYMARK configuration file\r\n"));
    // Sections are written in the order Config, Recent, Counts.
    QVERIFY(ini.find("[Config]\r\n") < ini.find("[Recent]\r\n"));
    QVERIFY(ini.find("[Recent]\r\n") < ini.find("[Counts]\r\n"));
    Settings settings(home.File("Quaymark.Ini"));
    const QString install = Text(settings.ReadSetting("Config", "Install", "", 20));
    // A three-letter day name, a two-digit day, a three-letter month and a four-digit year.
    QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z][a-z]{2}, \\d{2} [A-Z][a-z]{2} \\d{4}$"))
                 .match(install)
                 .hasMatch(),
             qPrintable(install));
    QCOMPARE(settings.ReadSetting("Counts", "Run", "", 10), std::string("1"));
    QVERIFY(ini.find("\r\nTime=") != std::string::npos);
    // The recorded time starts at 0 for a first run.
    QCOMPARE(LeadingNumber(settings.ReadSetting("Counts", "Time", "", 20)), 0.0);
    QVERIFY(settings.ReadSetting("Recent", "Item0", "", 60).size() > 2);

    // No reference files in this program folder: both warnings, in order.
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t(2));
    QCOMPARE(m_rig->boxes.shown[0].kind, MessageKind::Warning);
    QCOMPARE(
        m_rig->boxes.shown[0].text,
        QStringLiteral("ISOPorts.Dat file containing ports name abbreviations not found in working "
                       "folder. Port names will not be decoded!."));
    QCOMPARE(m_rig->boxes.shown[1].text,
             QStringLiteral("ISOTypes.Dat file containing containers descriptions not found."));

    // A second start counts one more run, keeps the install date and shows
    // the recent entry; a missing command-line file is reported.
    options.commandLine = home.File("missing.edi").string();
    {
        StartUpSequence startUp(options);
        startUp.Prepare();
        // After Prepare the recent entry from the first run is already in the menu.
        QVERIFY(startUp.Window().Menus().recent[0]->isVisible());
        startUp.Finish();
    }
    QCOMPARE(settings.ReadSetting("Counts", "Run", "", 10), std::string("2"));
    // The install date is written once and survives the second start.
    QCOMPARE(Text(settings.ReadSetting("Config", "Install", "", 20)), install);
    // A missing command-line file is a critical box, shown last.
    QCOMPARE(m_rig->boxes.shown.back().kind, MessageKind::Critical);
    QCOMPARE(m_rig->boxes.shown.back().text,
             Text(home.File("missing.edi").string() + "\r\nNot Found !"));
}

void MainWindowTest::splashClosesOnAKeyPress() {
    // The version string here is only a label for the splash.
    SplashScreen splash(QStringLiteral("1.0.0"));
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // The key may go to any window of the program while the splash shows.
    QTest::keyClick(m_rig->window.get(), Qt::Key_Space);
    QVERIFY(!splash.isVisible());
}

void MainWindowTest::userDesktopFilesOpenBaplieFilesWithThisExecutable() {
    const QString dataHome = QString::fromStdString(m_rig->folder->File("share").string());
    // The executable path contains a space, so the Exec line must quote it.
    QVERIFY(WriteUserDesktopFiles(dataHome, QStringLiteral("/opt/quay mark/quaymark")));

    QFile desktop(dataHome + QStringLiteral("/applications/quaymark.desktop"));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    const QByteArray entry = desktop.readAll();
    QVERIFY(entry.startsWith("[Desktop Entry]\n"));
    // %f passes the opened file's path to the executable.
    QVERIFY(entry.contains("\nExec=\"/opt/quay mark/quaymark\" %f\n"));
    QVERIFY(entry.contains("\nMimeType=application/x-baplie;\n"));

    QFile mime(dataHome + QStringLiteral("/mime/packages/quaymark-baplie.xml"));
    QVERIFY(mime.open(QIODevice::ReadOnly));
    const QByteArray package = mime.readAll();
    QVERIFY(package.contains("<mime-type type=\"application/x-baplie\">"));
    // The mime package matches files by a lowercase *.edi glob.
    QVERIFY(package.contains("<glob pattern=\"*.edi\"/>"));
}

}  // namespace quaymark

// Creates the application and runs every slot, with its data rows, in turn.
QTEST_MAIN(quaymark::MainWindowTest)
#include "main_window_test.moc"
