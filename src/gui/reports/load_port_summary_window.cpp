/*
 * Shows each operator's cargo summary for a chosen port of loading in a fixed-size dialog, with
 * Print, Copy and workbook transfer. The constructor has m_loadSummary shape m_summary before the
 * GridView wraps it, lays out the port box, Not box and buttons, then calls OnPortChosen once to
 * fill the table. After that, each port choice, or a Not toggle while that box is enabled, reads
 * the choice into m_port and refreshes the grid in place. Print, Excel-> and the page title all
 * read that same m_port and m_summary.
 */
#include "gui/reports/load_port_summary_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "gui/common/code_page_text.h"
#include "gui/export/grid_transfer.h"
#include "gui/grid/grid_copy.h"
#include "gui/grid/grid_view.h"
#include "reports/load_port_summary_page.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

constexpr int kWidthTwips = 12000;
constexpr int kHeightTwips = 8400;

}  // namespace

LoadPortSummaryWindow::LoadPortSummaryWindow(SummaryWindowSources sources, QWidget* parent)
    : QDialog(parent), m_sources(std::move(sources)), m_loadSummary(m_sources.workspace.store) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(QStringLiteral("Load port Summary by Operator"));
    m_loadSummary.SetUpGrid(m_summary);
    m_view = new GridView(m_summary, this);
    m_portBox = NewPortBox(*this, m_sources.workspace, kLoadPortBox);
    m_notBox = new QCheckBox(QStringLiteral("&Not"), this);
    // The Not box starts disabled, and the handler below ignores its toggles while it stays
    // disabled.
    m_notBox->setEnabled(false);
    m_buttons =
        ReportWindowButtons(*this, m_sources.workspace, static_cast<bool>(m_sources.preview));

    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(QStringLiteral("Port of Loading"), this));
    controls->addWidget(m_portBox);
    controls->addWidget(m_notBox);
    controls->addStretch(1);
    for (QPushButton* button : m_buttons) controls->addWidget(button);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_view, 1);
    column->addLayout(controls);
    PlaceReportWindow(*this, kWidthTwips, kHeightTwips);

    connect(m_portBox, &QComboBox::currentIndexChanged, this, &LoadPortSummaryWindow::OnPortChosen);
    connect(m_notBox, &QCheckBox::toggled, this, [this] {
        if (m_notBox->isEnabled()) OnPortChosen();
    });
    connect(PrintButton(), &QPushButton::clicked, this, &LoadPortSummaryWindow::Print);
    connect(CopyButton(), &QPushButton::clicked, this, &LoadPortSummaryWindow::Copy);
    connect(ExcelButton(), &QPushButton::clicked, this, &LoadPortSummaryWindow::TransferToExcel);
    connect(CloseButton(), &QPushButton::clicked, this, &LoadPortSummaryWindow::reject);
    // The connects above come after the port box was filled, so filling it refreshed nothing; this
    // call builds the first table.
    OnPortChosen();
}

LoadPortSummaryWindow::~LoadPortSummaryWindow() = default;

void LoadPortSummaryWindow::OnPortChosen() {
    m_port = ReadPortChoice(*m_portBox, *m_notBox);
    m_loadSummary.Refresh(m_port, m_summary);
    m_view->Sync();
}

std::string LoadPortSummaryWindow::PageTitle() const { return LoadPortSummaryTitle(m_port); }

void LoadPortSummaryWindow::Print() {
    // Does nothing without a preview opener or while Print is disabled, so a direct call follows
    // the same rule as the button.
    if (!m_sources.preview || !PrintButton()->isEnabled()) return;
    LoadPortSummaryPagedReport paged(m_summary, PageTitle(),
                                     PlanHeaderTextsNow(m_sources.workspace));
    m_sources.preview(paged);
}

void LoadPortSummaryWindow::TransferToExcel() {
    TransferGridToExcel(*this, m_sources.workspace, m_sources.boxes, m_summary, {PageTitle()});
}

void LoadPortSummaryWindow::Copy() {
    CopyWholeGrid(m_summary, *m_view, m_sources.boxes, this, ToCodePage(windowTitle()));
}

}  // namespace quaymark
