#pragma once

#include <QMainWindow>
#include <QRect>
#include <QSize>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "grid/grid.h"
#include "gui/common/plan_guarded_file_dialogs.h"
#include "gui/common/report_window_parts.h"
#include "gui/main_window/main_menus.h"
#include "gui/main_window/main_window_layout.h"
#include "gui/preview/report_preview.h"
#include "platform/progress.h"
#include "platform/questions.h"
#include "reports/report_state.h"
#include "session/container_grid.h"
#include "session/main_panes.h"
#include "session/open_plan.h"
#include "session/recent_files.h"
#include "session/session_ui.h"
#include "statistics/port_summary.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace quaymark {

class FileDialogs;
class FilterListPopup;
class GridView;
class MessageBoxes;
class ProgramRun;
struct Workspace;

// ctMain: the program's main window. It shows the loaded plan in the port
// summary grid (grdMain) and the container grid (grdPort), the header lines
// and decode messages (txtMsg), the decode summary or the selected container
// (txtCt), a progress bar and three status texts, and opens everything else
// from its menus. Opening a plan and the grids' rules talk to it through its
// panes, progress and questions; what it shows is computed by the core
// (OpenPlan, ContainerGrid, FillMainGrid, RecentFiles, ProgramRun).
class MainWindow : public QMainWindow, public MainPanes, public Progress, public Questions {
    Q_OBJECT

  public:
    MainWindow(Workspace& workspace, ProgramRun& run, MessageBoxes& boxes, FileDialogs& files,
               MainLayout layout, QWidget* parent = nullptr);
    ~MainWindow() override;

    // MainPanes
    void SetMessagePane(std::string_view text) override;
    void AppendMessagePane(std::string_view text) override;
    void SetSummaryPane(std::string_view text) override;
    void SetStatusText(StatusText which, std::string_view text) override;
    void SetWindowTitle(std::string_view title) override;
    void StoreCleared() override;
    void PlanLoaded() override;
    void PlanAbsent() override;
    void EnableBreakBulkReport() override;
    void RecentFilesChanged() override;
    // Progress
    void ProgressScale(int units) override;
    void ProgressTo(int unit) override;
    void ProgressClear() override;
    void BeginBusy() override;
    void EndBusy() override;
    void ProcessEvents() override;
    // Questions
    MessageAnswer ShowMessage(MessageKind kind, std::string_view title,
                              std::string_view text) override;

    SessionUi Ui() { return SessionUi{*this, *this, *this}; }
    RecentFiles& Recent() { return m_recent; }
    // What the panes and status texts hold, as the program wrote them.
    const std::string& MessagePane() const { return m_messageText; }
    const std::string& SummaryPane() const { return m_summaryText; }
    const std::string& GetStatusText(StatusText which) const {
        return m_statusTexts[static_cast<int>(which)];
    }

    // Start-up: the recent entries of the configuration file into the menu.
    void LoadRecentMenu();
    // Centred horizontally, 30 twips from the top of the screen.
    void CentreOnScreen();

    // The query window's Transfer: only the marked containers, under the query text.
    void ShowQueryResult(const std::string& queryText);

    // What the window shows, for the tests and for windows that borrow it.
    const MainMenus& Menus() const { return m_menus; }
    ContainerGrid& Containers() { return m_containers; }
    const Grid& PortSummary() const { return m_portGrid; }
    GridView* ContainerView() const { return m_containerView; }
    GridView* PortSummaryView() const { return m_portView; }
    FilterListPopup* FilterList() const { return m_filterList; }
    QPushButton* GoButton() const { return m_goButton; }
    QPlainTextEdit* MessagePaneWidget() const { return m_txtMsg; }
    QPlainTextEdit* SummaryPaneWidget() const { return m_txtCt; }
    QProgressBar* ProgressBar() const { return m_tbFlood; }
    QLabel* StatusLabel(StatusText which) const { return m_lblst[static_cast<int>(which)]; }
    QLabel* QueryLabel() const { return m_lblQuery; }
    MainLayout Layout() const { return m_layout; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // When a menu command may run: always, with a plan shown (the Options
    // menu enabled), with containers, or with its menu enabled.
    enum class CommandRule { Always, PlanShown, Containers, Reports, Statistics, ExportData };
    // A menu item, the rule that lets it run and what it does; every item is
    // declared once, in Commands().
    struct Command {
        QAction* action;
        CommandRule rule;
        // Windows open over a closed filter list.
        bool closesFilterList;
        std::function<void()> run;
    };
    std::vector<Command> Commands();
    bool Allows(CommandRule rule) const;
    void Run(const Command& command);

    // Every window opens the same way: modal over this one.
    template <typename Window, typename... Sources>
    void ShowModal(Sources&&... sources) {
        Window window(std::forward<Sources>(sources)..., this);
        window.exec();
    }
    // The print preview of a report window, over this one.
    ReportPreviewOpener Preview(PreviewKind kind);

    // The commands.
    void OpenBaplie();
    void OpenRecentFile(int k);
    void RemoveFilter();
    void CopySelection();
    void GoToContainer();
    // The container description window for the container of a grid row.
    void DescribeContainerRow(int row);
    // File > Page Set&up: the choice is kept for every preview and print, and saved.
    void PageSetup();
    // Reports menu: the list window of kind.
    void OpenList(ReportKind kind);
    void OpenSuezReport();
    void OpenImdgSummary();
    void OpenOogSummary();
    void OpenContainerRemarks();
    // File > Open LoadStar - RKEM, File > Remove Baplie Line Feed and
    // Options > Remap Fields.
    void OpenRkem();
    void RemoveLineFeed();
    void RemapFields();
    // File > Compare with...: the loaded plan against another file.
    void CompareWithFile();
    // File > Export Data: the Export window, the GRASP reefer file and the
    // Easeacon condition files.
    void OpenExportWindow();
    void ExportGraspFile();
    void ExportEaseaconFile();
    // Statistics menu: the general statistics (or straight on the tonnage
    // sheet), the container type summary, the transversal weight
    // distribution and the load port summary by operator.
    void OpenGeneralStatistics(bool tonnage);
    void OpenContainerTypeSummary();
    void OpenTransversalWeights();
    void OpenLoadPortSummary();
    void OpenBayView();
    void OpenFullCargoPlan();
    void OpenColourSetUp();
    void OpenBaysPrintout();
    void OpenQuery();
    void OpenDataAnalysis();
    // Tools > Validate Plan: the faults of the loaded plan's file.
    void OpenValidation();
    // Highlights the container of that id in the grid, as Go to container does.
    GoToOutcome ShowContainerById(const std::string& id);
    // GridsBusy for a scope: grid events are ignored until the views have
    // taken in every change made meanwhile.
    class GridsBusy;

    // The controls' places in pixels at the described window size.
    struct Places {
        QRect txtMsg, txtCt, grdMain, cmdGo, grdPort, tbFlood;
        QRect lblst[3];
        QRect lblQuery, lblQr;
    };

    void CreateControls();
    void PlaceControls();
    // The places for the window's present size.
    void LayOutControls();
    int PortSummaryHeightForAllRows() const;
    // After a load: the window grows, where the screen allows, until every
    // port row and the totals of the summary are in view.
    void ShowAllPortRows();
    // Opens a plan file of the format; one that is refused changes nothing.
    void OpenPlanFile(const std::string& path, PlanFormat format);
    void ConnectMenus();
    void ConnectGrids();

    void OnHeaderClicked(int col);
    void OnFixedCellClicked(int row, int col, const QRect& cell);
    void OnFilterChosen(const std::string& value);
    void OnCurrentRowChanged(int row);
    void OnRowClicked(int row);
    // F4 or Alt+Down on the container grid: the filter list of that column.
    void OpenFilterListOf(int col);
    // The summary pane describes the container of the row.
    void DescribeRowInPane(int row);
    // Once a row is described, the pane describes whatever row is highlighted.
    void PaneFollowsHighlight();
    void OnCellDoubleClicked(int row, int col);

    // Menus and controls that follow a load, or its absence.
    void EnableLoadedPlan(const PortSummaryFacts& facts);
    void EnablePlanCommands(bool loaded);
    // The "Query result" label follows the container grid's state.
    void ShowQueryState();
    void UpdateRecentMenu();
    void FocusContainerGrid();
    void SyncGridViews();
    void HoldGridViews(bool hold);
    void FlushMessagePane();

    Workspace& m_workspace;
    ProgramRun& m_run;
    MessageBoxes& m_boxes;
    // Every window's dialogs: save dialogs refuse the loaded plan.
    PlanGuardedFileDialogs m_files;
    MainLayout m_layout;

    Grid m_portGrid;
    ContainerGrid m_containers;
    RecentFiles m_recent;
    MainMenus m_menus;

    QPlainTextEdit* m_txtMsg = nullptr;
    QPlainTextEdit* m_txtCt = nullptr;
    GridView* m_portView = nullptr;
    GridView* m_containerView = nullptr;
    QPushButton* m_goButton = nullptr;
    FilterListPopup* m_filterList = nullptr;
    QProgressBar* m_tbFlood = nullptr;
    std::array<QLabel*, 3> m_lblst{};
    QLabel* m_lblQuery = nullptr;
    QLabel* m_lblQr = nullptr;

    std::string m_messageText;
    // Appended message text not yet in the widget: flushed at progress ticks,
    // so that thousands of appended lines cost one insert each tick.
    std::string m_pendingMessage;
    std::string m_summaryText;
    std::array<std::string, 3> m_statusTexts;

    Places m_places;
    QSize m_baseClient;
    int m_progressScale = 0;
    int m_progressValue = 0;  // drawn at the next event tick
    std::chrono::steady_clock::time_point m_lastEvents;
    int m_busyDepth = 0;
    bool m_gridsBusy = true;
    bool m_breakBulkEnabled = false;
    // The summary pane shows the description of the grid's current row.
    bool m_paneDescribesRow = false;
    bool m_exited = false;
};

}  // namespace quaymark
