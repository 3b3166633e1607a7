/*
 * Runs the data checks the first time the dialog shows and fills a grid with their findings,
 * acting as the Progress sink the checks report to. The constructor builds the controls with every
 * report button disabled. showEvent queues RunChecks on a zero-delay timer; RunChecks fills
 * m_analysis, sets the status and hint labels and re-enables the buttons. After that, row clicks
 * go to ClickRow, and Print, Copy and the Excel button all read the filled grid.
 */
#include "gui/query/analysis_window.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "gui/common/busy_cursor.h"
#include "gui/common/code_page_text.h"
#include "gui/export/grid_transfer.h"
#include "gui/grid/grid_copy.h"
#include "gui/grid/grid_view.h"
#include "query/analysis_grid.h"
#include "query/data_checks.h"
#include "reports/analysis_page.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

constexpr int kWidthTwips = 13200;
constexpr int kHeightTwips = 8400;
constexpr const char* kHintText = "Click container to see it's description";

}  // namespace

AnalysisWindow::AnalysisWindow(AnalysisWindowSources sources, QWidget* parent)
    : QDialog(parent), m_sources(std::move(sources)) {
    setWindowTitle(QString::fromLatin1(kAnalysisCaption.data(), int(kAnalysisCaption.size())));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    CreateControls();
    // The window size is given in twips, not pixels.
    PlaceReportWindow(*this, kWidthTwips, kHeightTwips);
}

AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::CreateControls() {
    m_view = new GridView(m_analysis, this);
    m_status = new QLabel(FromCodePage(kNoAnalysisErrors), this);
    m_hint = new QLabel(QString::fromLatin1(kHintText), this);
    m_hint->hide();
    m_progressFrame = new QGroupBox(QStringLiteral("File analysis progress"), this);
    m_progress = new QProgressBar(m_progressFrame);
    auto* frameLayout = new QHBoxLayout(m_progressFrame);
    frameLayout->addWidget(m_progress);
    m_progressFrame->hide();

    m_buttons = ReportWindowButtons(*this, m_sources.workspace, bool(m_sources.preview));
    // The buttons wait for the checks; Print then keeps its own rule.
    m_canPrint = m_buttons[0]->isEnabled();
    // Everything stays disabled so that nothing acts on the empty grid before the checks finish.
    for (QPushButton* button : m_buttons) button->setEnabled(false);

    auto* labels = new QVBoxLayout;
    labels->addWidget(m_status);
    labels->addWidget(m_hint);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(labels, 1);
    bottom->addWidget(m_progressFrame, 1);
    for (QPushButton* button : m_buttons) bottom->addWidget(button);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_view, 1);
    column->addLayout(bottom);

    connect(PrintButton(), &QPushButton::clicked, this, &AnalysisWindow::Print);
    connect(CopyButton(), &QPushButton::clicked, this, &AnalysisWindow::Copy);
    connect(ExcelButton(), &QPushButton::clicked, this, [this] {
        TransferGridToExcel(*this, m_sources.workspace, m_sources.boxes, m_analysis,
                            {ToCodePage(windowTitle())});
    });
    connect(CloseButton(), &QPushButton::clicked, this, &AnalysisWindow::reject);
    connect(m_view, &GridView::RowClicked, this,
            [this](int row) { ClickRow(row, QCursor::pos()); });
}

void AnalysisWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The zero-delay timer lets the window appear before the long run starts.
    if (!m_hasRun) QTimer::singleShot(0, this, &AnalysisWindow::RunChecks);
}

void AnalysisWindow::RunChecks() {
    // A second guard, because several show events before the first run can each queue a timer.
    if (m_hasRun) return;
    m_hasRun = true;
    m_progressFrame->show();
    std::vector<CheckResult> results;
    {
        const BusyCursor busy;
        // Redrawing is held while the grid is filled, then done once with Sync.
        m_view->HoldSync(true);
        // Passing *this as the Progress means the checks drive this window's own bar through the
        // overrides below.
        results = RunDataChecks(m_sources.workspace.store, *this);
        FillAnalysisGrid(results, m_sources.workspace.store, m_analysis);
        m_view->HoldSync(false);
        m_view->Sync();
    }
    const int total = TotalFindings(results);
    m_statusText = AnalysisStatusText(total);
    m_status->setText(FromCodePage(m_statusText));
    // The hint about clicking a row is shown only when there are findings.
    m_hint->setVisible(total > 0);
    m_progressFrame->hide();
    for (QPushButton* button : m_buttons) button->setEnabled(true);
    // Print gets back its recorded state rather than simply being enabled, so a window opened
    // without a preview keeps Print disabled.
    PrintButton()->setEnabled(m_canPrint);
}

void AnalysisWindow::ClickRow(int row, const QPoint& at) {
    // A true result means the row was a title row that folded or unfolded. Any other row is
    // described only when it maps to a container above 0 and a describe function was given.
    if (ToggleCheckRow(m_analysis, row)) {
        m_view->Sync();
        return;
    }
    if (const int container = AnalysisRowContainer(m_analysis, row);
        container > 0 && m_sources.describe)
        m_sources.describe(container, at);
}

void AnalysisWindow::Print() {
    // Print is public, so the same preview and enabled checks guard direct calls as well as
    // clicks.
    if (!m_sources.preview || !PrintButton()->isEnabled()) return;
    AnalysisPagedReport report(m_analysis, m_statusText, PlanHeaderTextsNow(m_sources.workspace));
    m_sources.preview(report);
}

void AnalysisWindow::Copy() {
    CopyWholeGrid(m_analysis, *m_view, m_sources.boxes, this, ToCodePage(windowTitle()));
}

void AnalysisWindow::ProgressScale(int units) {
    // The range is at least 0..1, because a 0..0 range makes QProgressBar show a busy indicator
    // instead of progress.
    m_progress->setRange(0, std::max(units, 1));
    m_progress->setValue(0);
}

void AnalysisWindow::ProgressTo(int unit) { m_progress->setValue(unit); }

void AnalysisWindow::ProgressClear() { m_progress->setValue(0); }

void AnalysisWindow::ProcessEvents() {
    // User input is excluded, so clicks and keys are not handled while the checks run, but the bar
    // still repaints.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace quaymark
