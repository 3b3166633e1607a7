/*
 * Shows a dialog whose grid summarises containers, either for every carrier or for the one chosen
 * in the operator box, and offers print, copy and workbook export of that grid. The constructor
 * sets up the grid's layout, fills the operator box from the store's distinct carrier values and
 * lays out the controls. It then calls Refresh once, so the grid is filled before the dialog is
 * shown. Each later change of the operator box refills the grid through Refresh, and the print,
 * copy and export commands all read that grid and the box's current text.
 */
#include "gui/reports/container_type_summary_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

#include "gui/common/code_page_text.h"
#include "gui/export/grid_transfer.h"
#include "gui/grid/grid_copy.h"
#include "gui/grid/grid_view.h"
#include "reports/container_type_summary_page.h"
#include "session/workspace.h"
#include "statistics/container_type_summary.h"
#include "statistics/operator_boxes.h"
#include "statistics/statistics_transfer_titles.h"

namespace quaymark {

namespace {

constexpr int kWidthTwips = 7800;
constexpr int kHeightTwips = 9000;
// The window has always titled its copy message so.

}  // namespace

ContainerTypeSummaryWindow::ContainerTypeSummaryWindow(SummaryWindowSources sources,
                                                       QWidget* parent)
    : QDialog(parent), m_sources(std::move(sources)) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(QStringLiteral("Containers Summary"));
    SetUpContainerTypeSummaryGrid(m_summary);
    m_view = new GridView(m_summary, this);
    m_operator = new QComboBox(this);
    // The first entry stands for all carriers; Refresh treats index 0 as no filter, so carrier
    // names must follow it.
    m_operator->addItem(FromCodePage(kAllOperatorsEntry));
    for (const std::string& carrier : m_sources.workspace.store.DistinctValues(FieldCarrier))
        m_operator->addItem(FromCodePage(carrier));
    // Whether a preview callback was supplied decides the print button's state; Print checks both
    // again before printing.
    m_buttons =
        ReportWindowButtons(*this, m_sources.workspace, static_cast<bool>(m_sources.preview));

    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(QStringLiteral("Operator"), this));
    controls->addWidget(m_operator);
    controls->addStretch(1);
    for (QPushButton* button : m_buttons) controls->addWidget(button);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_view, 1);
    column->addLayout(controls);
    PlaceReportWindow(*this, kWidthTwips, kHeightTwips);

    // Connected only after the box is filled, so adding its first entry does not trigger a
    // refresh; the explicit Refresh below does the first fill.
    connect(m_operator, &QComboBox::currentIndexChanged, this,
            &ContainerTypeSummaryWindow::Refresh);
    connect(PrintButton(), &QPushButton::clicked, this, &ContainerTypeSummaryWindow::Print);
    connect(CopyButton(), &QPushButton::clicked, this, &ContainerTypeSummaryWindow::Copy);
    connect(ExcelButton(), &QPushButton::clicked, this,
            &ContainerTypeSummaryWindow::TransferToExcel);
    connect(CloseButton(), &QPushButton::clicked, this, &ContainerTypeSummaryWindow::reject);
    Refresh();
}

ContainerTypeSummaryWindow::~ContainerTypeSummaryWindow() = default;

void ContainerTypeSummaryWindow::Refresh() {
    // An empty optional means all carriers; index 0 (the all entry) and -1 (an empty box) both
    // leave it empty.
    std::optional<std::string> carrier;
    if (m_operator->currentIndex() > 0) carrier = ToCodePage(m_operator->currentText());
    FillContainerTypeSummary(m_sources.workspace.store, carrier, m_summary);
    // The grid is refilled in place, so the view has to be told to resync.
    m_view->Sync();
}

std::string ContainerTypeSummaryWindow::PageTitle() const {
    // Unlike Refresh, the title takes the current text even for the all-operators entry, so that
    // entry's text appears in it.
    return ContainerTypeSummaryTitle(ToCodePage(m_operator->currentText()));
}

void ContainerTypeSummaryWindow::Print() {
    // Returns quietly when no preview callback was given or the print button is disabled.
    if (!m_sources.preview || !PrintButton()->isEnabled()) return;
    ContainerTypeSummaryPagedReport paged(m_summary, PageTitle(),
                                          PlanHeaderTextsNow(m_sources.workspace));
    m_sources.preview(paged);
}

void ContainerTypeSummaryWindow::TransferToExcel() {
    TransferGridToExcel(*this, m_sources.workspace, m_sources.boxes, m_summary,
                        {ContainerSummaryTransferTitle(ToCodePage(m_operator->currentText()))});
}

void ContainerTypeSummaryWindow::Copy() {
    // The copy is titled by the window caption, converted to the code page.
    CopyWholeGrid(m_summary, *m_view, m_sources.boxes, this, ToCodePage(windowTitle()));
}

}  // namespace quaymark
