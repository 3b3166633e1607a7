// The main window used as a planner uses it: what a failed load leaves, an
// enlarged window, the filter list and the keyboard.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "gui/grid/grid_model.h"
#include "gui/main_window/container_window.h"
#include "gui/main_window/filter_list_popup.h"
#include "gui/main_window/main_window.h"
#include "plan_generator.h"
#include "session/startup.h"
#include "session/workspace.h"
#include "temp_folder.h"
#include "window_test_doubles.h"

namespace quaymark {
namespace {

using test::ClickCell;
using test::Text;

constexpr int kPlanContainers = 1000;

}  // namespace

class MainWindowUseTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void aFailedLoadReturnsToTheNoPlanState();
    void anEnlargedWindowGivesTheGridsTheRoom();
    void aClickElsewhereClosesTheFilterListAndStillActs();
    void theKeyboardReachesGoToAndTheDescription();
    void whatIsHighlightedIsWhatIsDescribedAndCopied();
    void theFilterListOpensFromTheKeyboard();
    void aDoubleClickOnARowDescribesItsContainer();

  private:
    void Open(const std::filesystem::path& path);
    // The caption of the container window that action opens, which is then closed.
    QString ContainerWindowOpenedBy(const std::function<void()>& action);

    std::unique_ptr<test::TempFolder> m_folder;
    std::unique_ptr<Workspace> m_workspace;
    std::unique_ptr<ProgramRun> m_run;
    test::QueuedMessageBoxes m_boxes;
    test::QueuedFileDialogs m_files;
    std::unique_ptr<MainWindow> m_window;
    std::filesystem::path m_plan;
};

void MainWindowUseTest::init() {
    m_folder = std::make_unique<test::TempFolder>();
    m_workspace = std::make_unique<Workspace>(m_folder->Path());
    m_run = std::make_unique<ProgramRun>(*m_workspace);
    m_boxes = {};
    m_files = {};
    m_window =
        std::make_unique<MainWindow>(*m_workspace, *m_run, m_boxes, m_files, MainLayout::Normal);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    PlanOptions options;
    options.containers = kPlanContainers;
    options.seed = 5;
    m_plan = m_folder->Write("plan.edi", GeneratePlan(options));
}

void MainWindowUseTest::cleanup() {
    m_window.reset();
    m_run.reset();
    m_workspace.reset();
    m_folder.reset();
}

void MainWindowUseTest::Open(const std::filesystem::path& path) {
    m_files.paths.push_back(path.string());
    m_window->Menus().openBaplie->trigger();
    QCoreApplication::processEvents();
}

void MainWindowUseTest::aFailedLoadReturnsToTheNoPlanState() {
    Open(m_plan);
    QVERIFY(m_window->Menus().options->menuAction()->isEnabled());
    QVERIFY(!m_window->GetStatusText(StatusText::Weight).empty());

    // A file that is no plan, then one without containers.
    Open(m_folder->Write("notes.edi", "nothing to see"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quaymark"));
    for (const StatusText which : {StatusText::Right, StatusText::Middle, StatusText::Weight})
        QCOMPARE(m_window->StatusLabel(which)->text(), QString());
    QVERIFY(!m_window->Menus().options->menuAction()->isEnabled());
    QVERIFY(!m_window->Menus().statistics->menuAction()->isEnabled());
    QVERIFY(!m_window->Menus().exportData->menuAction()->isEnabled());
    QVERIFY(!m_window->GoButton()->isEnabled());
    QCOMPARE(m_window->ContainerView()->Model()->rowCount(), 0);

    Open(m_plan);
    Open(m_folder->Write("empty.edi", "UNB+A+B'UNH+1+BAPLIE'UNT+2+1'"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Quaymark"));
    QCOMPARE(m_window->StatusLabel(StatusText::Middle)->text(), QStringLiteral("Error Loading"));
    QCOMPARE(m_window->StatusLabel(StatusText::Weight)->text(), QString());
    QCOMPARE(m_window->StatusLabel(StatusText::Right)->text(), QString());
    QVERIFY(!m_window->Menus().options->menuAction()->isEnabled());
    QCOMPARE(m_boxes.shown.back().title, QStringLiteral("File Load"));
}

void MainWindowUseTest::anEnlargedWindowGivesTheGridsTheRoom() {
    Open(m_plan);
    const QSize start = m_window->size();
    QCOMPARE(m_window->minimumSize(), start);
    const QRect grid = m_window->ContainerView()->geometry();

    m_window->resize(start + QSize(300, 500));
    QCoreApplication::processEvents();
    const Grid& summary = m_window->PortSummary();
    QVERIFY(m_window->PortSummaryView()->RowIsVisible(summary.Rows() - 1));
    const QRect larger = m_window->ContainerView()->geometry();
    QCOMPARE(larger.width(), grid.width() + 300);
    QVERIFY(larger.height() > grid.height());
    // The status line stays at the bottom, below the grid.
    QVERIFY(m_window->StatusLabel(StatusText::Right)->y() > larger.bottom());
    QVERIFY(m_window->centralWidget()->rect().contains(
        m_window->StatusLabel(StatusText::Right)->geometry()));
}

void MainWindowUseTest::aClickElsewhereClosesTheFilterListAndStillActs() {
    Open(m_plan);
    const Grid& grid = m_window->Containers().Table();
    ClickCell(m_window->ContainerView(), kFilterRow, FieldDischargePort);
    QVERIFY(m_window->FilterList()->isVisible());
    QTRY_VERIFY(m_window->FilterList()->hasFocus());

    // A click on the Weight header: the list goes and the grid sorts.
    ClickCell(m_window->ContainerView(), 0, FieldWeight);
    QTRY_VERIFY(!m_window->FilterList()->isVisible());
    QCOMPARE(m_window->Containers().State().SortColumn(), int(FieldWeight));
    QCOMPARE(grid.CellPicture(0, FieldWeight), GridPicture::SortAscending);
}

void MainWindowUseTest::theKeyboardReachesGoToAndTheDescription() {
    Open(m_plan);
    m_window->activateWindow();
    QTRY_VERIFY(m_window->ContainerView()->hasFocus());

    // Ctrl+G asks for a container id as the button does.
    QTest::keyClick(m_window.get(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(m_boxes.inputTitles.size(), std::size_t(1));
    QCOMPARE(m_boxes.inputTitles.back(), QStringLiteral("Goto container"));

    // Options > Container Description opens the window of the current row's
    // container.
    const Grid& grid = m_window->Containers().Table();
    const int number = grid.RowData(grid.Row());
    const QString caption =
        ContainerWindowOpenedBy([this] { m_window->Menus().containerDescription->trigger(); });
    QCOMPARE(caption, Text(std::string(m_workspace->store.Field(number, FieldSlot)) + " - " +
                           std::to_string(number)));
    // Enter on a row does the same.
    QCOMPARE(ContainerWindowOpenedBy(
                 [this] { QTest::keyClick(m_window->ContainerView(), Qt::Key_Return); }),
             caption);
}

QString MainWindowUseTest::ContainerWindowOpenedBy(const std::function<void()>& action) {
    // The window is modal, so it is closed from inside its own loop.
    QString caption;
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
    Open(m_plan);
    const Grid& grid = m_window->Containers().Table();
    GridView* view = m_window->ContainerView();
    auto described = [this] {
        return m_window->SummaryPane().substr(0, m_window->SummaryPane().find("\r\n"));
    };

    // The first click after a load, on the row already current, describes it.
    ClickCell(view, kFirstContainerRow, FieldWeight);
    QCOMPARE(grid.Row(), kFirstContainerRow);
    QCOMPARE(described(), grid.TextMatrix(kFirstContainerRow, FieldContainerId));

    // A click selects the whole row; after a sort the highlighted row and the
    // pane still agree.
    ClickCell(view, kFirstContainerRow + 2, FieldClass);
    QCOMPARE(grid.Col(), 0);
    QCOMPARE(grid.ColSel(), kContainerGridCols - 1);
    ClickCell(view, 0, FieldContainerId);
    QCOMPARE(grid.Row(), kFirstContainerRow + 2);
    QCOMPARE(described(), grid.TextMatrix(grid.Row(), FieldContainerId));

    // Shift-click extends by whole rows, and Ctrl+C copies exactly those.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      view->viewport()->mapFrom(
                          view, view->CellRect(kFirstContainerRow + 4, FieldSize).center()));
    QCOMPARE(grid.RowSel(), kFirstContainerRow + 4);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        QCOMPARE(cells.size(), kContainerGridCols);
        QCOMPARE(cells[FieldContainerId],
                 Text(grid.TextMatrix(kFirstContainerRow + 2 + i, FieldContainerId)));
    }
    QCOMPARE(m_window->SummaryPane(), std::string("3 containers copied to clipboard"));
}

void MainWindowUseTest::theFilterListOpensFromTheKeyboard() {
    Open(m_plan);
    GridView* view = m_window->ContainerView();
    ClickCell(view, kFirstContainerRow, FieldSize);
    QTest::keyClick(view, Qt::Key_F4);
    QTRY_VERIFY(m_window->FilterList()->isVisible());
    QCOMPARE(m_window->Containers().State().filterColumn, int(FieldSize));
    QTest::keyClick(m_window->FilterList(), Qt::Key_Escape);
    QVERIFY(!m_window->FilterList()->isVisible());
    QTest::keyClick(view, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(m_window->FilterList()->isVisible());
}

void MainWindowUseTest::aDoubleClickOnARowDescribesItsContainer() {
    Open(m_plan);
    const Grid& grid = m_window->Containers().Table();
    const int number = grid.RowData(kFirstContainerRow + 1);
    const QString caption = ContainerWindowOpenedBy(
        [this] { ClickCell(m_window->ContainerView(), kFirstContainerRow + 1, FieldBay, true); });
    QCOMPARE(caption, Text(std::string(m_workspace->store.Field(number, FieldSlot)) + " - " +
                           std::to_string(number)));
}

}  // namespace quaymark

QTEST_MAIN(quaymark::MainWindowUseTest)
#include "main_window_use_test.moc"
