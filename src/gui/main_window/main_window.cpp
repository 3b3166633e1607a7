#include "gui/main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <utility>

#include "gui/common/code_page_text.h"
#include "gui/common/container_window.h"
#include "gui/common/file_dialogs.h"
#include "gui/common/message_boxes.h"
#include "gui/common/twips.h"
#include "gui/grid/grid_view.h"
#include "gui/main_window/filter_list_popup.h"
#include "gui/preview/report_preview.h"
#include "gui/reports/container_remarks_window.h"
#include "gui/reports/imdg_summary_window.h"
#include "gui/reports/list_window.h"
#include "gui/reports/oog_summary_window.h"
#include "gui/reports/suez_window.h"
#include "gui/utility/page_setup.h"
#include "platform/numbers.h"
#include "session/open_plan.h"
#include "session/page_setup_settings.h"
#include "session/plan_folders.h"
#include "session/port_summary_pane.h"
#include "session/startup.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

// Long loops let the window redraw at their progress ticks, but not more
// often than this: a redraw costs more than a hundred decoded segments.
constexpr std::chrono::milliseconds kEventInterval(40);

constexpr double kWindowFontPoints = 8.25;

void EnableMenu(QMenu* menu, bool enabled) { menu->menuAction()->setEnabled(enabled); }
}  // namespace

class MainWindow::GridsBusy {
  public:
    explicit GridsBusy(MainWindow& window) : m_window(window), m_was(window.m_gridsBusy) {
        m_window.m_gridsBusy = true;
        m_window.HoldGridViews(true);
    }
    ~GridsBusy() {
        m_window.HoldGridViews(m_was);
        m_window.SyncGridViews();
        m_window.m_gridsBusy = m_was;
        // Row changes were ignored meanwhile: a refill (filter, sort, query)
        // may have brought another container under the highlight.
        if (!m_was) m_window.PaneFollowsHighlight();
    }
    GridsBusy(const GridsBusy&) = delete;
    GridsBusy& operator=(const GridsBusy&) = delete;

  private:
    MainWindow& m_window;
    bool m_was;
};

MainWindow::MainWindow(Workspace& workspace, ProgramRun& run, MessageBoxes& boxes,
                       FileDialogs& files, MainLayout layout, QWidget* parent)
    : QMainWindow(parent),
      m_workspace(workspace),
      m_run(run),
      m_boxes(boxes),
      m_files(files, boxes, workspace),
      m_layout(layout),
      m_containers(workspace.store, workspace.reference, SessionUi{*this, *this, *this}),
      m_recent(workspace) {
    QWidget::setWindowTitle(QStringLiteral("Quaymark"));
    // The window is enlarged by its edges, not maximised.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The desktop's font at the size the twips of the layout were made for.
    QFont windowFont = font();
    if (windowFont.pointSizeF() > kWindowFontPoints) windowFont.setPointSizeF(kWindowFontPoints);
    setFont(windowFont);
    SetUpPortSummaryGrid(m_portGrid);
    m_menus = BuildMainMenus(*menuBar());
    CreateControls();
    PlaceControls();
    ConnectMenus();
    ConnectGrids();
    SetMessagePane("Idle\r\n");

    // Nothing to show or act on before the first load.
    EnablePlanCommands(false);

    // The dangerous goods and reefer lists wait for a plan that holds some.
    m_menus.imdgList->setEnabled(false);
    m_menus.reeferList->setEnabled(false);
}

MainWindow::~MainWindow() = default;

void MainWindow::CreateControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);

    m_txtMsg = new QPlainTextEdit(central);
    m_txtMsg->setReadOnly(true);
    m_txtMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtMsg->setUndoRedoEnabled(false);

    m_txtCt = new QPlainTextEdit(central);
    m_txtCt->setReadOnly(true);
    m_txtCt->setUndoRedoEnabled(false);

    m_portView = new GridView(m_portGrid, central);
    m_containerView = new GridView(m_containers.Table(), central);

    m_goButton = new QPushButton(QStringLiteral("------"), central);
    m_goButton->setToolTip(QStringLiteral("Go to Container"));
    m_goButton->setFocusPolicy(Qt::NoFocus);

    m_filterList = new FilterListPopup(this);

    m_tbFlood = new QProgressBar(central);
    m_tbFlood->setTextVisible(false);
    m_tbFlood->setRange(0, 1);
    m_tbFlood->setValue(0);
    QPalette bar = m_tbFlood->palette();
    bar.setColor(QPalette::Highlight, bar.color(QPalette::WindowText));
    m_tbFlood->setPalette(bar);

    for (QLabel*& label : m_lblst) label = new QLabel(central);

    m_lblQuery = new QLabel(QStringLiteral("Query result"), central);
    QFont bold = m_lblQuery->font();
    bold.setBold(true);
    m_lblQuery->setFont(bold);
    m_lblQuery->hide();
    m_lblQr = new QLabel(central);
    m_lblQr->hide();
}

void MainWindow::PlaceControls() {
    const double dpiX = logicalDpiX();
    const double dpiY = logicalDpiY();
    const MainWindowPlaces places = MainWindowPlacesOf(m_layout);
    auto pixels = [&](const QRect& twips) { return TwipsToPixels(twips, dpiX, dpiY); };
    m_places = {pixels(places.txtMsg),
                pixels(places.txtCt),
                pixels(places.grdMain),
                pixels(places.cmdGo),
                pixels(places.grdPort),
                pixels(places.tbFlood),
                {pixels(places.lblst[0]), pixels(places.lblst[1]), pixels(places.lblst[2])},
                pixels(places.lblQuery),
                pixels(places.lblQr)};
    // The button sits on the lower edge of the summary grid.
    m_goButton->raise();
    QFont small = m_goButton->font();
    small.setPixelSize(std::max(6, m_places.cmdGo.height() - 4));
    m_goButton->setFont(small);

    // The table's client area, grown where the desktop's font or menu bar
    // needs more room than the classic window had.
    QRect extent;
    for (const QRect& place :
         {m_places.txtMsg, m_places.txtCt, m_places.grdMain, m_places.cmdGo, m_places.grdPort,
          m_places.tbFlood, m_places.lblst[0], m_places.lblst[1], m_places.lblst[2],
          m_places.lblQuery, m_places.lblQr})
        extent |= place;
    const QSize client(TwipsToPixels(ClientSizeTwips(m_layout).width(), dpiX),
                       TwipsToPixels(ClientSizeTwips(m_layout).height(), dpiY));
    const int menuHeight = menuBar()->sizeHint().height();
    const int width = std::max(client.width(), extent.right() + 1 + TwipsToPixels(90, dpiX));
    const int height =
        std::max(client.height() - menuHeight, extent.bottom() + 1 + TwipsToPixels(60, dpiY));
    m_baseClient = QSize(width, height);
    // The described size is where the window starts and the least it takes;
    // a larger window gives the grids the room.
    setMinimumSize(width, height + menuHeight);
    resize(width, height + menuHeight);
    LayOutControls();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    LayOutControls();
}

int MainWindow::PortSummaryHeightForAllRows() const {
    const int frame = 2 * m_portView->frameWidth();
    int height =
        m_portView->horizontalHeader()->height() + m_portView->verticalHeader()->length() + frame;
    const int width = m_portView->horizontalHeader()->length() + frame;
    if (width > m_portView->width())
        height += m_portView->horizontalScrollBar()->sizeHint().height();
    return height;
}

void MainWindow::ShowAllPortRows() {
    LayOutControls();
    // A plan with more ports than the summary's place shows would hide its
    // totals: the window grows by what is missing, as far as the screen lets
    // it, and the summary takes that room.
    const int missing = PortSummaryHeightForAllRows() - m_portView->height();
    const QScreen* shown = screen();
    if (missing <= 0 || !shown || !isVisible()) return;
    const int room = shown->availableGeometry().bottom() - frameGeometry().bottom();
    const int grow = std::min(missing, room);
    if (grow > 0) resize(width(), height() + grow);
}

void MainWindow::LayOutControls() {
    if (m_baseClient.isEmpty() || !centralWidget()) return;
    const int dx = std::max(0, centralWidget()->width() - m_baseClient.width());
    const int dy = std::max(0, centralWidget()->height() - m_baseClient.height());
    const Places& p = m_places;

    // The panes and the port summary widen with the window; the summary
    // grows downwards until every port and the totals are in view, and the
    // container grid takes the rest of the height.
    m_txtMsg->setGeometry(p.txtMsg.adjusted(0, 0, dx, 0));
    m_portView->setGeometry(p.grdMain.adjusted(0, 0, dx, 0));
    // The summary takes what it needs from the window's extra room first,
    // then up to a third of the container grid, so a plan of a few more ports
    // (or a scroll bar under the totals) does not resize the window.
    const int borrowable = dy + p.grdPort.height() / 3;
    const int portExtra =
        std::clamp(PortSummaryHeightForAllRows() - p.grdMain.height(), 0, borrowable);
    m_portView->setGeometry(p.grdMain.adjusted(0, 0, dx, portExtra));
    const int paneTop = p.txtCt.top() >= p.grdMain.top() ? portExtra : 0;
    m_txtCt->setGeometry(p.txtCt.translated(dx, 0).adjusted(0, 0, 0, paneTop));
    m_goButton->setGeometry(p.cmdGo.translated(0, portExtra));
    m_containerView->setGeometry(
        p.grdPort.translated(0, portExtra).adjusted(0, 0, dx, dy - portExtra));

    // What sits below the container grid keeps to the bottom; what sits in
    // the gap above it (the compact layout's query label) moves with it.
    auto below = [&](const QRect& place) { return place.top() >= p.grdPort.bottom(); };
    auto follow = [&](QWidget* widget, const QRect& place, int shiftX) {
        widget->setGeometry(place.translated(shiftX, below(place) ? dy : portExtra));
    };
    follow(m_tbFlood, p.tbFlood, 0);
    follow(m_lblst[0], p.lblst[0], dx);
    follow(m_lblst[1], p.lblst[1], 0);
    follow(m_lblst[2], p.lblst[2], 0);
    follow(m_lblQuery, p.lblQuery, dx);
    follow(m_lblQr, p.lblQr, dx);
}

void MainWindow::ConnectGrids() {
    connect(m_containerView, &GridView::HeaderClicked, this, &MainWindow::OnHeaderClicked);
    connect(m_containerView, &GridView::FixedCellClicked, this, &MainWindow::OnFixedCellClicked);
    connect(m_containerView, &GridView::CurrentRowChanged, this, &MainWindow::OnCurrentRowChanged);
    connect(m_containerView, &GridView::CellDoubleClicked, this, &MainWindow::OnCellDoubleClicked);
    connect(m_containerView, &GridView::RowClicked, this, &MainWindow::OnRowClicked);
    connect(m_containerView, &GridView::RowActivated, this, [this](int row) {
        if (!m_gridsBusy) DescribeContainerRow(row);
    });
    connect(m_containerView, &GridView::CopyRequested, m_menus.copySelection, &QAction::trigger);
    connect(m_containerView, &GridView::DropDownRequested, this, &MainWindow::OpenFilterListOf);
    connect(m_filterList, &FilterListPopup::Chosen, this, &MainWindow::OnFilterChosen);
}

void MainWindow::CentreOnScreen() {
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown) return;
    const QRect area = shown->availableGeometry();
    move(area.x() + std::max(0, (area.width() - frameGeometry().width()) / 2),
         area.y() + TwipsToPixels(30, logicalDpiY()));
}

// --- Panes, progress and questions ----------------------------------------------

void MainWindow::SetMessagePane(std::string_view text) {
    m_messageText.assign(text);
    m_pendingMessage.clear();
    m_txtMsg->setPlainText(FromCodePage(text));
}

void MainWindow::AppendMessagePane(std::string_view text) {
    const bool scheduled = !m_pendingMessage.empty();
    m_messageText += text;
    m_pendingMessage += text;
    if (!scheduled) QTimer::singleShot(0, this, &MainWindow::FlushMessagePane);
}

void MainWindow::FlushMessagePane() {
    if (m_pendingMessage.empty()) return;
    QTextCursor end(m_txtMsg->document());
    end.movePosition(QTextCursor::End);
    end.insertText(FromCodePage(m_pendingMessage));
    m_pendingMessage.clear();
    m_txtMsg->moveCursor(QTextCursor::End);
    m_txtMsg->ensureCursorVisible();
}

void MainWindow::SetSummaryPane(std::string_view text) {
    m_summaryText.assign(text);
    m_txtCt->setPlainText(FromCodePage(text));
    m_paneDescribesRow = false;
}

void MainWindow::DescribeRowInPane(int row) {
    SetSummaryPane(m_containers.SelectionText(row));
    m_paneDescribesRow = true;
}

void MainWindow::PaneFollowsHighlight() {
    if (m_paneDescribesRow) DescribeRowInPane(m_containers.Table().Row());
}

void MainWindow::SetStatusText(StatusText which, std::string_view text) {
    const int i = static_cast<int>(which);
    m_statusTexts[i].assign(text);
    m_lblst[i]->setText(FromCodePage(text));
}

void MainWindow::SetWindowTitle(std::string_view title) {
    QWidget::setWindowTitle(FromCodePage(title));
}

void MainWindow::ProgressScale(int units) {
    m_progressScale = std::max(1, units);
    m_progressValue = 0;
    m_tbFlood->setRange(0, m_progressScale);
}

// The bar is drawn at the event ticks only: QProgressBar repaints at once on
// every new value, which a loop advancing it every hundred items would pay
// for hundreds of times.
void MainWindow::ProgressTo(int unit) {
    m_progressValue = std::max(m_progressValue, std::clamp(unit, 0, m_progressScale));
    const auto now = std::chrono::steady_clock::now();
    if (now - m_lastEvents < kEventInterval) return;
    FlushMessagePane();
    if (m_progressValue > m_tbFlood->value()) m_tbFlood->setValue(m_progressValue);
    m_lastEvents = now;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MainWindow::ProgressClear() {
    m_progressValue = 0;
    m_tbFlood->setValue(0);
}

// Commands nest (opening a plan fills the grids, which are busy too): the
// outermost one shows the hourglass and lets the window redraw; an inner one
// would only repaint half-filled grids.
void MainWindow::BeginBusy() {
    if (m_busyDepth++ > 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProcessEvents();
}

void MainWindow::EndBusy() {
    FlushMessagePane();
    if (m_busyDepth == 0 || --m_busyDepth > 0) return;
    QApplication::restoreOverrideCursor();
}

// Clicks and keys wait until the loop that asked for the redraw has ended,
// so no command starts inside another.
void MainWindow::ProcessEvents() {
    FlushMessagePane();
    m_lastEvents = std::chrono::steady_clock::now();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

MessageAnswer MainWindow::ShowMessage(MessageKind kind, std::string_view title,
                                      std::string_view text) {
    FlushMessagePane();
    // The box wants the normal pointer even in the middle of a long command.
    const bool busy = m_busyDepth > 0;
    if (busy) QApplication::restoreOverrideCursor();
    const MessageAnswer answer =
        m_boxes.ShowMessage(this, kind, FromCodePage(title), FromCodePage(text));
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    return answer;
}

void MainWindow::StoreCleared() {
    m_filterList->hide();
    {
        GridsBusy busy(*this);
        m_containers.Clear();
        m_portGrid.SetRows(1);
    }
    SetSummaryPane("");
    m_breakBulkEnabled = false;
    m_menus.breakBulk->setEnabled(false);
}

void MainWindow::PlanLoaded() {
    {
        GridsBusy busy(*this);
        SessionUi ui = Ui();
        const PortSummaryFacts facts = ShowPortSummary(m_workspace, m_portGrid, ui);
        EnableLoadedPlan(facts);
        m_containers.ShowLoadedPlan();
        ShowQueryState();
    }
    m_gridsBusy = false;
    ShowAllPortRows();
    FocusContainerGrid();
}

void MainWindow::PlanAbsent() {
    SetWindowTitle("Quaymark");
    for (const StatusText which : {StatusText::Right, StatusText::Middle, StatusText::Weight})
        SetStatusText(which, "");
    EnablePlanCommands(false);
}

void MainWindow::EnableBreakBulkReport() {
    m_breakBulkEnabled = true;
    m_menus.breakBulk->setEnabled(true);
}

void MainWindow::RecentFilesChanged() { UpdateRecentMenu(); }

// --- Menus and controls --------------------------------------------------------

void MainWindow::EnablePlanCommands(bool loaded) {
    EnableMenu(m_menus.options, loaded);
    EnableMenu(m_menus.statistics, loaded);
    EnableMenu(m_menus.tools, loaded);
    EnableMenu(m_menus.exportData, loaded);
    m_menus.compareWith->setEnabled(loaded);
    m_menus.saveAsBaplie->setEnabled(loaded);
    m_goButton->setEnabled(loaded);
    m_containerView->setEnabled(loaded);
    // The reports are made to be printed: no printer, no reports.
    EnableMenu(m_menus.reports, loaded && m_workspace.printerAvailable);
}

void MainWindow::EnableLoadedPlan(const PortSummaryFacts& facts) {
    EnablePlanCommands(m_workspace.store.ContainerCount() > 0);
    m_menus.imdgList->setEnabled(facts.classTotal > 0);
    m_menus.reeferList->setEnabled(facts.reeferTotal > 0);
}

void MainWindow::ShowQueryState() {
    const MainGridState& state = m_containers.State();
    m_lblQuery->setVisible(state.queryLabelShown);
    m_lblQr->setText(FromCodePage(state.queryLabel));
    m_lblQuery->setToolTip(state.queryLabelShown ? FromCodePage(state.queryLabel) : QString());
}

void MainWindow::LoadRecentMenu() {
    m_recent.Load();
    UpdateRecentMenu();
}

void MainWindow::UpdateRecentMenu() {
    for (int k = 0; k < MainMenus::kRecentCount; ++k) {
        m_menus.recent[k]->setText(FromCodePage(m_recent.MenuCaption(k)));
        m_menus.recent[k]->setVisible(m_recent.Visible(k));
    }
    m_menus.recentSeparator->setVisible(m_recent.SeparatorVisible());
}

void MainWindow::HoldGridViews(bool hold) {
    m_portView->HoldSync(hold);
    m_containerView->HoldSync(hold);
}

void MainWindow::SyncGridViews() {
    m_portView->Sync();
    m_containerView->Sync();
}

void MainWindow::FocusContainerGrid() {
    if (m_containers.State().queryLabelShown) return;
    Grid& grid = m_containers.Table();
    // As the classic grid does, the current cell of a refilled grid is on its
    // first body row, so taking the focus selects nothing by itself.
    if (grid.Row() < kFirstContainerRow && grid.Rows() > kFirstContainerRow) {
        GridsBusy busy(*this);
        grid.SetRow(kFirstContainerRow);
    }
    m_containerView->setFocus(Qt::OtherFocusReason);
}

// --- Commands -------------------------------------------------------------------

void MainWindow::OpenBaplie() {
    const std::string path = m_files.GetFileName(
        this, false, kBaplieFilter, LastPlanFolder(m_workspace, PlanFormat::Baplie), "");
    if (path.empty()) return;
    OpenPlanFile(path, PlanFormat::Baplie);
}

void MainWindow::OpenPlanFile(const std::string& path, PlanFormat format) {
    const std::string shown = GetStatusText(StatusText::Middle);
    SetStatusText(StatusText::Middle, "Decoding file :  " + path);
    SessionUi ui = Ui();
    // A refused file leaves the loaded plan as it was, its status line too.
    if (OpenPlan(m_workspace, ui, path, &m_recent, format).report.outcome == ReadOutcome::NotBaplie)
        SetStatusText(StatusText::Middle, shown);
}

void MainWindow::OpenRecentFile(int k) {
    SessionUi ui = Ui();
    OpenRecentPlan(m_workspace, ui, m_recent, k);
}

void MainWindow::RemoveFilter() {
    {
        GridsBusy busy(*this);
        m_containers.RemoveFilter();
        ShowQueryState();
    }
    FocusContainerGrid();
}

void MainWindow::ShowQueryResult(const std::string& queryText) {
    m_filterList->hide();
    {
        GridsBusy busy(*this);
        m_containers.State().queryLabel = queryText;
        m_containers.FillGrid(true, true);
        m_containers.BuildFilterLists();
        ShowQueryState();
    }
}

void MainWindow::CopySelection() {
    CopyResult copied;
    {
        GridsBusy busy(*this);
        copied = m_containers.CopySelection();
    }
    QGuiApplication::clipboard()->setText(FromCodePage(copied.clip));
}

void MainWindow::GoToContainer() {
    const QString answer = m_boxes.InputBox(this, QStringLiteral("Goto container"),
                                            FromCodePage(m_containers.GoToPrompt()));
    if (ShowContainerById(ToCodePage(answer)) != GoToOutcome::Empty) FocusContainerGrid();
}

GoToOutcome MainWindow::ShowContainerById(const std::string& id) {
    GoToResult result;
    {
        GridsBusy busy(*this);
        result = m_containers.GoToContainer(id);
        ShowQueryState();
    }
    if (result.outcome == GoToOutcome::Shown)
        SetSummaryPane(m_containers.SelectionText(result.row));
    return result.outcome;
}

void MainWindow::PageSetup() {
    if (!ShowPageSetup(this, m_workspace.pageSetup)) return;
    if (const SettingsSave saved = WritePageSetup(m_workspace.settings, m_workspace.pageSetup);
        !saved.Ok())
        ShowMessage(MessageKind::Warning, "Quaymark", saved.error);
}

void MainWindow::OpenList(ReportKind kind) {
    OpenListWindow(
        this, {m_workspace, m_containers, m_portGrid, m_boxes, Preview(PreviewKind::List)}, kind);
}

void MainWindow::OpenSuezReport() {
    // The Suez preview is a list preview: it shares that preview's zoom.
    ShowModal<SuezWindow>(SummaryWindowSources{m_workspace, m_boxes, Preview(PreviewKind::List)});
}

void MainWindow::OpenImdgSummary() {
    ShowModal<ImdgSummaryWindow>(
        SummaryWindowSources{m_workspace, m_boxes, Preview(PreviewKind::Statistics)});
}

void MainWindow::OpenOogSummary() {
    ShowModal<OogSummaryWindow>(
        StatisticsListSources{m_workspace, m_boxes, Preview(PreviewKind::Statistics)});
}

void MainWindow::OpenContainerRemarks() {
    ShowModal<ContainerRemarksWindow>(
        StatisticsListSources{m_workspace, m_boxes, Preview(PreviewKind::Statistics)});
}

ReportPreviewOpener MainWindow::Preview(PreviewKind kind) {
    return [this, kind](PagedReport& report) {
        ShowReportPreview(this, m_workspace, report, kind, m_boxes, m_files);
    };
}

void MainWindow::DescribeContainerRow(int row) {
    const Grid& grid = m_containers.Table();
    if (row < kFirstContainerRow || row >= grid.Rows()) return;
    // The window opens beside the row, where the eye already is.
    const QRect cell = m_containerView->CellRect(row, 0);
    const QPoint at =
        m_containerView->mapToGlobal(cell.isEmpty() ? QPoint(0, 0) : cell.bottomLeft()) +
        QPoint(TwipsToPixels(300, logicalDpiX()), 0);
    ShowContainer(this, m_workspace.store, m_workspace.reference, grid.RowData(row), at);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    m_filterList->hide();
    if (!m_exited) {
        m_exited = true;
        m_run.ExitProgram();
    }
    // The program ends with its main window: every other window goes too,
    // the last opened first.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (*it != this && (*it)->isVisible()) (*it)->close();
    event->accept();
}

// --- Grid events ------------------------------------------------------------------

void MainWindow::OnHeaderClicked(int col) {
    if (m_gridsBusy) return;
    GridsBusy busy(*this);
    m_containers.HeaderClick(col);
}

void MainWindow::OpenFilterListOf(int col) {
    if (m_gridsBusy || col < 0) return;
    const QRect cell = m_containerView->CellRect(kFilterRow, col);
    if (cell.isEmpty()) return;
    OnFixedCellClicked(kFilterRow, col,
                       QRect(m_containerView->mapToGlobal(cell.topLeft()), cell.size()));
}

void MainWindow::OnFixedCellClicked(int row, int col, const QRect& cell) {
    if (m_gridsBusy || row != kFilterRow) return;
    const std::vector<std::string>& choices = m_containers.OpenFilterList(col);
    const MainWindowPlaces places = MainWindowPlacesOf(m_layout);
    const QSize size(TwipsToPixels(m_containers.FilterListWidth(col), logicalDpiX()),
                     TwipsToPixels(places.lstF.height(), logicalDpiY()));
    m_filterList->Open(choices, m_containers.State().filterValues[col], cell, size);
}

void MainWindow::OnFilterChosen(const std::string& value) {
    if (m_gridsBusy) return;
    {
        GridsBusy busy(*this);
        m_containers.ChooseFilter(value);
        ShowQueryState();
    }
    FocusContainerGrid();
}

void MainWindow::OnCurrentRowChanged(int row) {
    if (m_gridsBusy) return;
    {
        GridsBusy busy(*this);
        m_containers.SelectRow(row);
    }
    DescribeRowInPane(row);
}

void MainWindow::OnRowClicked(int row) {
    // A click on the row that is already current (the first row after a load
    // or a filter) describes it too.
    (void)row;
    if (m_gridsBusy) return;
    DescribeRowInPane(m_containers.Table().Row());
}

void MainWindow::OnCellDoubleClicked(int row, int col) {
    (void)col;
    if (m_gridsBusy) return;
    // A double click lifts a filter, as planners know it to; on an unfiltered
    // grid, where that would do nothing, a container row opens its
    // description window.
    if (row >= kFirstContainerRow && !m_containers.Filtered() &&
        !m_containers.State().queryLabelShown) {
        DescribeContainerRow(row);
        return;
    }
    m_menus.removeFilter->trigger();
}

}  // namespace quaymark
