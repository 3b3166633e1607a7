// The main window used as a planner uses it: what a failed load leaves, an
// enlarged window, the filter list and the keyboard.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>

#include "gui/common/container_window.h"
#include "gui/grid/grid_model.h"
#include "gui/main_window/filter_list_popup.h"
#include "gui/main_window/main_window.h"
#include "gui/reports/list_window.h"
#include "main_window_rig.h"
#include "plan_generator.h"
#include "session/startup.h"
#include "session/workspace.h"
#include "temp_folder.h"
#include "window_test_doubles.h"

namespace quaymark {
namespace {

using test::ClickCell;
using test::Text;

// Size of the generated plan; aFileThatIsNoPlanKeepsTheLoadedOne checks that the store still holds
// exactly this many containers after a refused file.
constexpr int kPlanContainers = 1000;

}  // namespace

class MainWindowUseTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void aFailedLoadReturnsToTheNoPlanState();
    void anEnlargedWindowGivesTheGridsTheRoom();
    void aShownWindowKeepsItsSizeWhenAPlanLoads();
    void aClickElsewhereClosesTheFilterListAndStillActs();
    void theKeyboardReachesGoToAndTheDescription();
    void whatIsHighlightedIsWhatIsDescribedAndCopied();
    void theFilterListOpensFromTheKeyboard();
    void aDoubleClickOnARowDescribesItsContainer();
    void thePaneFollowsTheHighlightThroughAFilterAndASort();
    void aFileThatIsNoPlanKeepsTheLoadedOne();

  private:
    // The first line of the summary pane: the described container's id.
    std::string DescribedInPane() const;
    // The caption of the list window that action opens, which is then closed.
    QString ListWindowOpenedBy(QAction* action);
    // The caption of the container window that action opens, which is then closed.
    QString ContainerWindowOpenedBy(const std::function<void()>& action);

    // Rebuilt by init and destroyed by cleanup around every test slot, so no test sees another
    // test's plan, window or recorded message boxes.
    std::unique_ptr<test::MainWindowRig> m_rig;
};

void MainWindowUseTest::init() {
    PlanOptions options;
    options.containers = kPlanContainers;
    options.seed = 5;
    m_rig = std::make_unique<test::MainWindowRig>(options, test::IsoTypes::None);
}

void MainWindowUseTest::cleanup() { m_rig.reset(); }

void MainWindowUseTest::aFailedLoadReturnsToTheNoPlanState() {
    // A good plan is loaded first, so the checks below show a loaded state being cleared rather
    // than never having been set.
    m_rig->Open(m_rig->plan);
    QVERIFY(m_rig->window->Menus().options->menuAction()->isEnabled());
    QVERIFY(!m_rig->window->GetStatusText(StatusText::Weight).empty());

    // A plan without containers is decoded, so the loaded one is gone.
    m_rig->Open(m_rig->folder->Write("empty.edi", "UNB+A+B'UNH+1+BAPLIE'UNT+2+1'"));
    // After the failed decode the window matches the no-plan state: bare title, "Error Loading" in
    // the middle status field, the two other fields blank and the Options menu disabled.
    QCOMPARE(m_rig->window->windowTitle(), QStringLiteral("Quaymark"));
    QCOMPARE(m_rig->window->StatusLabel(StatusText::Middle)->text(),
             QStringLiteral("Error Loading"));
    QCOMPARE(m_rig->window->StatusLabel(StatusText::Weight)->text(), QString());
    QCOMPARE(m_rig->window->StatusLabel(StatusText::Right)->text(), QString());
    QVERIFY(!m_rig->window->Menus().options->menuAction()->isEnabled());
    // The rig records message boxes instead of showing them; the most recent one must be the load
    // error.
    QCOMPARE(m_rig->boxes.shown.back().title, QStringLiteral("File Load"));
}

void MainWindowUseTest::anEnlargedWindowGivesTheGridsTheRoom() {
    m_rig->Open(m_rig->plan);
    // The window opens at its minimum size, so start is also the smallest size it allows.
    const QSize start = m_rig->window->size();
    QCOMPARE(m_rig->window->minimumSize(), start);
    const QRect grid = m_rig->window->ContainerView()->geometry();

    // processEvents lets the layout apply the resize before any geometry is read.
    m_rig->window->resize(start + QSize(300, 500));
    QCoreApplication::processEvents();
    const Grid& summary = m_rig->window->PortSummary();
    // The port summary's last row must now be in view without scrolling.
    QVERIFY(m_rig->window->PortSummaryView()->RowIsVisible(summary.Rows() - 1));
    const QRect larger = m_rig->window->ContainerView()->geometry();
    // All of the extra 300 pixels of width go to the container grid, so a grid W wide becomes
    // exactly W + 300; for the height, the test only requires that it grows.
    QCOMPARE(larger.width(), grid.width() + 300);
    QVERIFY(larger.height() > grid.height());
    // The status line stays at the bottom, below the grid.
    QVERIFY(m_rig->window->StatusLabel(StatusText::Right)->y() > larger.bottom());
    // The status label must also stay inside the central widget's rectangle, so the enlarged
    // layout does not push it out of view.
    QVERIFY(m_rig->window->centralWidget()->rect().contains(
        m_rig->window->StatusLabel(StatusText::Right)->geometry()));
}

// The port summary's totals come into view by taking room from the container
// grid below it; the window the user placed does not grow under the mouse.
void MainWindowUseTest::aShownWindowKeepsItsSizeWhenAPlanLoads() {
    // The window is shown and exposed first, so its size is one the windowing system has applied;
    // the load must then leave that size unchanged.
    m_rig->window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_rig->window.get()));
    const QSize before = m_rig->window->size();
    // Ten discharge ports: two rows more than the summary's described place.
    std::string plan = "UNB+UNOA:2+S+R+070512:1230+1'UNH+1+BAPLIE:D:95B:UN:SMDG20'";
    const char* ports[] = {"NLRTM", "BEANR", "DEHAM", "GBFXT", "FRLEH",
                           "ESALG", "ITGOA", "GRPIR", "MAPTM", "SGSIN"};
    // Bays run 1, 3, 5 ... 19, one container per discharge port.
    int bay = 1;
    for (const char* port : ports) {
        char slot[8];
        // Three-digit zero-padded bay followed by "0182": bay 1 gives "0010182" and bay 19 gives
        // "0190182"; slot holds these seven characters plus the terminator.
        std::snprintf(slot, sizeof slot, "%03d0182", bay);
        bay += 2;
        // Every container has the same weight, load port, id and type; only the slot and the
        // discharge port differ, so the summary grows only by the ten ports.
        plan += std::string("LOC+147+") + slot + "'MEA+WT++KGM:20000'LOC+9+CNSHA'LOC+11+" + port +
                "'EQD+CN+ABCU1234567+22G1+++5'";
    }
    m_rig->OpenBytes(plan + "UNT+52+1'UNZ+1+1'");
    // With ten ports the summary has 12 rows below its fixed rows.
    QCOMPARE(m_rig->window->PortSummary().Rows() - m_rig->window->PortSummary().FixedRows(), 12);
    QCoreApplication::processEvents();
    // Compared after processEvents, so any resize the load queued would already have taken effect.
    QCOMPARE(m_rig->window->size(), before);
    const Grid& summary = m_rig->window->PortSummary();
    QVERIFY(m_rig->window->PortSummaryView()->RowIsVisible(summary.Rows() - 1));
    // The totals row is visible while the container grid still begins below the summary: the room
    // was taken from the grid, not added to the window.
    QVERIFY(m_rig->window->ContainerView()->geometry().top() >
            m_rig->window->PortSummaryView()->geometry().bottom());
}

void MainWindowUseTest::aClickElsewhereClosesTheFilterListAndStillActs() {
    m_rig->Open(m_rig->plan);
    const Grid& grid = m_rig->window->Containers().Table();
    // A click in the filter row on the discharge-port column opens the filter list. QTRY_VERIFY
    // waits because focus reaches the popup through the event loop.
    ClickCell(m_rig->window->ContainerView(), kFilterRow, FieldDischargePort);
    QVERIFY(m_rig->window->FilterList()->isVisible());
    QTRY_VERIFY(m_rig->window->FilterList()->hasFocus());

    // A click on the Weight header: the list goes and the grid sorts.
    ClickCell(m_rig->window->ContainerView(), 0, FieldWeight);
    // The click that dismisses the popup must still reach the header: the list hides, Weight
    // becomes the sort column and its header cell shows the ascending picture.
    QTRY_VERIFY(!m_rig->window->FilterList()->isVisible());
    QCOMPARE(m_rig->window->Containers().State().SortColumn(), int(FieldWeight));
    QCOMPARE(grid.CellPicture(0, FieldWeight), GridPicture::SortAscending);
}

void MainWindowUseTest::theKeyboardReachesGoToAndTheDescription() {
    m_rig->Open(m_rig->plan);
    // Key clicks below go to the window, so the container grid must hold focus first, as it would
    // for a user.
    m_rig->window->activateWindow();
    QTRY_VERIFY(m_rig->window->ContainerView()->hasFocus());

    // Ctrl+G asks for a container id as the button does.
    QTest::keyClick(m_rig->window.get(), Qt::Key_G, Qt::ControlModifier);
    // Input boxes are recorded by the rig rather than shown; exactly one request, with the Go-to
    // title, must have been made.
    QCOMPARE(m_rig->boxes.inputTitles.size(), std::size_t(1));
    QCOMPARE(m_rig->boxes.inputTitles.back(), QStringLiteral("Goto container"));

    // Options > Container Description opens the window of the current row's
    // container.
    const Grid& grid = m_rig->window->Containers().Table();
    // RowData maps the current grid row to the container's number in the store, from which the
    // expected "slot - id" caption is built.
    const int number = grid.RowData(grid.Row());
    const QString caption =
        ContainerWindowOpenedBy([this] { m_rig->window->Menus().containerDescription->trigger(); });
    QCOMPARE(caption, Text(std::string(m_rig->workspace->store.Field(number, FieldSlot)) + " - " +
                           std::string(m_rig->workspace->store.Field(number, FieldContainerId))));
    // Enter on a row does the same.
    QCOMPARE(ContainerWindowOpenedBy(
                 [this] { QTest::keyClick(m_rig->window->ContainerView(), Qt::Key_Return); }),
             caption);
}

void MainWindowUseTest::aFileThatIsNoPlanKeepsTheLoadedOne() {
    // Before any plan: the window stays without one and says why.
    m_rig->Open(m_rig->folder->Write("notes.edi", "nothing to see"));
    QCOMPARE(m_rig->window->windowTitle(), QStringLiteral("Quaymark"));
    QVERIFY(!m_rig->window->Menus().options->menuAction()->isEnabled());
    QCOMPARE(m_rig->boxes.shown.size(), std::size_t(1));

    m_rig->Open(m_rig->plan);
    // Snapshot of everything visible after a good load, taken so that each refused file can be
    // checked against it.
    const QString title = m_rig->window->windowTitle();
    const int rows = m_rig->window->ContainerView()->Model()->rowCount();
    const std::string header = m_rig->window->MessagePane();
    const std::string summary = m_rig->window->SummaryPane();
    std::array<std::string, 3> status;
    // status is indexed by each StatusText value, so the three values used here must lie in 0..2.
    for (const StatusText which : {StatusText::Right, StatusText::Middle, StatusText::Weight})
        status[static_cast<int>(which)] = m_rig->window->GetStatusText(which);
    QVERIFY(rows > 0);

    const struct {
        const char* name;
        const char* bytes;
    } refused[] = {{"notes.edi", "nothing to see"}, {"picture.edi", "\x89PNG\r\n\x1a\n"}};
    for (const auto& file : refused) {
        // Counting boxes before each open lets the test require exactly one new message per
        // refused file.
        const std::size_t shown = m_rig->boxes.shown.size();
        const auto path = m_rig->folder->Write(file.name, file.bytes);
        m_rig->Open(path);
        QCOMPARE(m_rig->boxes.shown.size(), shown + 1);
        QCOMPARE(m_rig->boxes.shown.back().title, QStringLiteral("File Load"));
        QVERIFY(m_rig->boxes.shown.back().text.contains(QStringLiteral("is not a BAPLIE file!")));
        // The message names the file by the full path the folder wrote it to.
        QVERIFY(m_rig->boxes.shown.back().text.contains(QString::fromStdString(path.string())));
        // The loaded plan, its grids, menus, panes and status line stay.
        QCOMPARE(m_rig->window->windowTitle(), title);
        QCOMPARE(m_rig->window->ContainerView()->Model()->rowCount(), rows);
        // The store still holds the whole generated plan, so the refused file neither replaced nor
        // cleared the decoded one.
        QCOMPARE(m_rig->workspace->store.ContainerCount(), kPlanContainers);
        QVERIFY(m_rig->window->Menus().options->menuAction()->isEnabled());
        QVERIFY(m_rig->window->Menus().reports->menuAction()->isEnabled());
        QVERIFY(m_rig->window->GoButton()->isEnabled());
        QCOMPARE(m_rig->window->MessagePane(), header);
        QCOMPARE(m_rig->window->SummaryPane(), summary);
        for (const StatusText which : {StatusText::Right, StatusText::Middle, StatusText::Weight})
            QCOMPARE(m_rig->window->GetStatusText(which), status[static_cast<int>(which)]);
    }
}

std::string MainWindowUseTest::DescribedInPane() const {
    const std::string& pane = m_rig->window->SummaryPane();
    // Text up to the first CRLF. When the pane has no CRLF, find returns npos and substr returns
    // the whole pane.
    return pane.substr(0, pane.find("\r\n"));
}

QString MainWindowUseTest::ListWindowOpenedBy(QAction* action) {
    QString caption;
    QObject scope;
    // The list window runs modally inside trigger, so the check is queued with a zero timer that
    // fires from within that modal loop. It reads the title and clicks Close, which lets trigger
    // return. The timer is tied to the local scope object, so a call still pending when this
    // method returns is dropped. If the active modal widget is not a ListWindow, caption stays
    // empty.
    QTimer::singleShot(0, &scope, [&caption] {
        auto* window = qobject_cast<ListWindow*>(QApplication::activeModalWidget());
        if (!window) return;
        caption = window->windowTitle();
        window->CloseButton()->click();
    });
    action->trigger();
    return caption;
}

void MainWindowUseTest::thePaneFollowsTheHighlightThroughAFilterAndASort() {
    m_rig->Open(m_rig->plan);
    const Grid& grid = m_rig->window->Containers().Table();
    GridView* view = m_rig->window->ContainerView();
    auto highlighted = [&grid] { return grid.TextMatrix(grid.Row(), FieldContainerId); };

    // A container in another bay than the first row's, so the bay filter
    // takes the clicked one out of the grid.
    int clicked = kFirstContainerRow + 1;
    while (clicked < grid.Rows() &&
           grid.TextMatrix(clicked, FieldBay) == grid.TextMatrix(kFirstContainerRow, FieldBay))
        ++clicked;
    QVERIFY(clicked < grid.Rows());
    ClickCell(view, clicked, FieldWeight);
    const std::string first = highlighted();
    QCOMPARE(DescribedInPane(), first);

    const QString bay = Text(grid.TextMatrix(kFirstContainerRow, FieldBay));
    // Opens the bay filter list and clicks the single item whose text exactly matches the first
    // row's bay.
    ClickCell(view, kFilterRow, FieldBay);
    FilterListPopup* list = m_rig->window->FilterList();
    QVERIFY(list->isVisible());
    const QList<QListWidgetItem*> items = list->findItems(bay, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(items[0]).center());
    QCoreApplication::processEvents();
    // The stored filter value is kept in code-page form, so the displayed text is converted with
    // ToCodePage before the comparison.
    QCOMPARE(m_rig->window->Containers().State().filterValues[FieldBay], ToCodePage(bay));
    // The filter removed the highlighted container, so a different one is now under the highlight,
    // and the pane must describe that one.
    QVERIFY(highlighted() != first);
    QCOMPARE(DescribedInPane(), highlighted());

    // A sort by weight brings yet another container under the highlight.
    ClickCell(view, 0, FieldWeight);
    QCOMPARE(m_rig->window->Containers().State().SortColumn(), int(FieldWeight));
    const std::string afterSort = highlighted();
    QCOMPARE(DescribedInPane(), afterSort);

    // Ctrl+D and Reports > Container Data name the same container.
    const ContainerWindow expected(m_rig->workspace->store, m_rig->workspace->reference,
                                   grid.RowData(grid.Row()));
    QCOMPARE(ContainerWindowOpenedBy(
                 [this] { QTest::keyClick(m_rig->window.get(), Qt::Key_D, Qt::ControlModifier); }),
             expected.windowTitle());
    // Reports > Container Data opens a list window whose caption ends with the highlighted
    // container's id.
    QCOMPARE(ListWindowOpenedBy(m_rig->window->Menus().containerData),
             Text("Container data - " + afterSort));
}

QString MainWindowUseTest::ContainerWindowOpenedBy(const std::function<void()>& action) {
    // The window is modal, so it is closed from inside its own loop.
    QString caption;
    // A zero timer fires inside the modal loop that action starts. It closes every visible
    // ContainerWindow among the top-level widgets and keeps the title of the last one it finds.
    QTimer::singleShot(0, this, [&caption] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* shown = qobject_cast<ContainerWindow*>(window); shown && shown->isVisible()) {
                caption = shown->windowTitle();
                shown->close();
            }
        }
    });
    action();
    return caption;
}

void MainWindowUseTest::whatIsHighlightedIsWhatIsDescribedAndCopied() {
    m_rig->Open(m_rig->plan);
    const Grid& grid = m_rig->window->Containers().Table();
    GridView* view = m_rig->window->ContainerView();
    // Same first-line extraction as DescribedInPane.
    auto described = [this] {
        return m_rig->window->SummaryPane().substr(0, m_rig->window->SummaryPane().find("\r\n"));
    };

    // The first click after a load, on the row already current, describes it.
    ClickCell(view, kFirstContainerRow, FieldWeight);
    QCOMPARE(grid.Row(), kFirstContainerRow);
    QCOMPARE(described(), grid.TextMatrix(kFirstContainerRow, FieldContainerId));

    // A click selects the whole row; after a sort the highlighted row and the
    // pane still agree.
    ClickCell(view, kFirstContainerRow + 2, FieldClass);
    // Clicking a single cell selects the whole row: the selection runs from column 0 to the last
    // column.
    QCOMPARE(grid.Col(), 0);
    QCOMPARE(grid.ColSel(), kContainerGridCols - 1);
    // A header click keeps the current row index; the pane must then describe whichever container
    // sits at that index.
    ClickCell(view, 0, FieldContainerId);
    QCOMPARE(grid.Row(), kFirstContainerRow + 2);
    QCOMPARE(described(), grid.TextMatrix(grid.Row(), FieldContainerId));

    // Shift-click extends by whole rows, and Ctrl+C copies exactly those.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      view->viewport()->mapFrom(
                          view, view->CellRect(kFirstContainerRow + 4, FieldSize).center()));
    QCOMPARE(grid.RowSel(), kFirstContainerRow + 4);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // The copy puts rows on CRLF-separated lines with no trailing empty line, and cells on
    // tab-separated fields. The field enums index the copied columns directly.
    const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        QCOMPARE(cells.size(), kContainerGridCols);
        QCOMPARE(cells[FieldContainerId],
                 Text(grid.TextMatrix(kFirstContainerRow + 2 + i, FieldContainerId)));
    }
    // After a copy the summary pane reports how many containers were copied instead of describing
    // one.
    QCOMPARE(m_rig->window->SummaryPane(), std::string("3 containers copied to clipboard"));
}

void MainWindowUseTest::theFilterListOpensFromTheKeyboard() {
    m_rig->Open(m_rig->plan);
    GridView* view = m_rig->window->ContainerView();
    // F4 opens the filter list for the current cell's column (here Size); Alt+Down opens it again
    // after Escape has closed it.
    ClickCell(view, kFirstContainerRow, FieldSize);
    QTest::keyClick(view, Qt::Key_F4);
    QTRY_VERIFY(m_rig->window->FilterList()->isVisible());
    QCOMPARE(m_rig->window->Containers().State().filterColumn, int(FieldSize));
    QTest::keyClick(m_rig->window->FilterList(), Qt::Key_Escape);
    QVERIFY(!m_rig->window->FilterList()->isVisible());
    QTest::keyClick(view, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(m_rig->window->FilterList()->isVisible());
}

void MainWindowUseTest::aDoubleClickOnARowDescribesItsContainer() {
    m_rig->Open(m_rig->plan);
    const Grid& grid = m_rig->window->Containers().Table();
    // The container number is read before the click, so the expected caption does not depend on
    // anything the double-click changes.
    const int number = grid.RowData(kFirstContainerRow + 1);
    const QString caption = ContainerWindowOpenedBy([this] {
        // The last argument to ClickCell makes it a double-click, here on the Bay cell of the
        // second container row.
        ClickCell(m_rig->window->ContainerView(), kFirstContainerRow + 1, FieldBay, true);
    });
    QCOMPARE(caption, Text(std::string(m_rig->workspace->store.Field(number, FieldSlot)) + " - " +
                           std::string(m_rig->workspace->store.Field(number, FieldContainerId))));
}

}  // namespace quaymark

// QTEST_MAIN creates the application object and runs the slots. The moc include is needed because
// this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(quaymark::MainWindowUseTest)
#include "main_window_use_test.moc"
