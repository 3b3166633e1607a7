/*
 * Reads the loaded plan's file, validates it against the store and shows the findings in a grid
 * with a status line. The constructor builds the controls, places the window, runs the check once
 * and then widens the window to the grid. A double click maps a grid row to a finding, shows that
 * finding's segment among its neighbours and asks the main window to select its container. Print,
 * Copy and Excel all work from m_grid, and Print also needs a preview opener.
 */
#include "gui/validation/validation_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "gui/common/busy_cursor.h"
#include "gui/common/code_page_text.h"
#include "gui/export/grid_transfer.h"
#include "gui/grid/grid_copy.h"
#include "gui/grid/grid_view.h"
#include "platform/file_helpers.h"
#include "platform/numbers.h"
#include "reports/analysis_page.h"
#include "session/open_plan.h"
#include "session/workspace.h"
#include "validation/findings_grid.h"
#include "validation/plan_segments.h"
#include "validation/plan_validator.h"

namespace quaymark {

namespace {

// The window's size in twips, given to PlaceReportWindow.
constexpr int kWidthTwips = 15000;
constexpr int kHeightTwips = 9600;
// How many segments are shown before and after the finding's own.
constexpr int kNeighbours = 3;
// Used as the window title and as the caption for printing and copying.
constexpr const char* kCaption = "Validate";

std::string FindingsStatusText(const std::vector<Finding>& findings) {
    if (findings.empty()) return "No fault found in the plan";
    const FindingCounts counts = CountFindings(findings);
    // For example, "2 errors, 5 warnings found".
    return IntText(counts.errors) + " errors, " + IntText(counts.warnings) + " warnings found";
}

// The segment and its neighbours, one a line, the finding's own marked.
std::string Neighbourhood(std::string_view bytes, const Finding& finding) {
    std::string text;
    for (const PlanSegment& s : SegmentsAround(bytes, finding.segment, kNeighbours, kNeighbours)) {
        text += s.index == finding.segment ? "> " : "  ";
        text += IntText(s.index) + " (line " + IntText(s.line) + ")  " + std::string(s.text);
        text += "\n";
    }
    return text;
}

}  // namespace

ValidationWindow::ValidationWindow(ValidationWindowSources sources, QWidget* parent)
    : QDialog(parent), m_sources(std::move(sources)) {
    setWindowTitle(QString::fromLatin1(kCaption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    CreateControls();
    PlaceReportWindow(*this, kWidthTwips, kHeightTwips);
    // Runs before the widening below, so the grid has content whose width can be measured.
    Run();
    // The messages are the point of the window: it takes the width they need.
    WidenForGrid(*this, *m_view);
}

ValidationWindow::~ValidationWindow() = default;

void ValidationWindow::CreateControls() {
    m_view = new GridView(m_grid, this);
    m_segmentText = new QPlainTextEdit(this);
    m_segmentText->setReadOnly(true);
    m_segmentText->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Seven segment lines, 2 × 3 + 1, plus two spare line spacings.
    m_segmentText->setMaximumHeight(fontMetrics().lineSpacing() * (2 * kNeighbours + 3));
    m_status = new QLabel(this);
    // Whether a preview opener is present decides the state of the Print button.
    m_buttons = ReportWindowButtons(*this, m_sources.workspace, bool(m_sources.preview));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    for (QPushButton* button : m_buttons) bottom->addWidget(button);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_view, 1);
    column->addWidget(m_segmentText);
    column->addLayout(bottom);

    connect(PrintButton(), &QPushButton::clicked, this, &ValidationWindow::Print);
    connect(CopyButton(), &QPushButton::clicked, this, &ValidationWindow::Copy);
    connect(ExcelButton(), &QPushButton::clicked, this, [this] {
        // The title line sent with the table is the window title in code-page bytes.
        TransferGridToExcel(*this, m_sources.workspace, m_sources.boxes, m_grid,
                            {ToCodePage(windowTitle())});
    });
    connect(CloseButton(), &QPushButton::clicked, this, &ValidationWindow::reject);
    // Only the row is used; the column of the click does not matter.
    connect(m_view, &GridView::CellDoubleClicked, this, [this](int row, int) { OpenRow(row); });
}

void ValidationWindow::Run() {
    const BusyCursor busy;
    // At most kMaxPlanFileBytes are read, and the bytes are kept even when the read fails.
    const FileRead read = ReadFile(m_sources.workspace.planPath, kMaxPlanFileBytes);
    m_bytes = read.bytes;
    m_findings.clear();
    // A failed read leaves no findings, so the grid is filled empty and the status line gives the
    // error.
    if (read.Ok())
        m_findings =
            ValidatePlan(m_bytes, m_sources.workspace.store, m_sources.workspace.reference);
    // Holding sync while the grid is filled lets the view update once, after the fill.
    m_view->HoldSync(true);
    FillFindingsGrid(m_findings, m_grid);
    m_view->HoldSync(false);
    m_view->Sync();
    m_statusText = read.Ok() ? FindingsStatusText(m_findings)
                             : "The plan's file cannot be read: " + read.error;
    m_status->setText(FromCodePage(m_statusText));
}

void ValidationWindow::OpenRow(int row) {
    const int index = FindingOfRow(m_grid, row);
    // Rows that map to no finding, or to an index outside the list, do nothing.
    if (index < 0 || index >= static_cast<int>(m_findings.size())) return;
    const Finding& finding = m_findings[static_cast<std::size_t>(index)];
    m_segmentText->setPlainText(FromCodePage(Neighbourhood(m_bytes, finding)));
    // A container number of zero or less means the finding has no container; without a select
    // callback, no container is selected.
    if (finding.containerNumber > 0 && m_sources.select) m_sources.select(finding.containerNumber);
}

void ValidationWindow::Print() {
    // This also stops a direct call when there is no opener or the button is disabled.
    if (!m_sources.preview || !PrintButton()->isEnabled()) return;
    // The report is built from the grid, the status text and the plan's current header texts.
    AnalysisPagedReport report(m_grid, m_statusText, PlanHeaderTextsNow(m_sources.workspace),
                               kCaption, "Plan validation : ");
    m_sources.preview(report);
}

// Copies the whole findings grid, not only the selection.
void ValidationWindow::Copy() { CopyWholeGrid(m_grid, *m_view, m_sources.boxes, this, kCaption); }

}  // namespace quaymark
