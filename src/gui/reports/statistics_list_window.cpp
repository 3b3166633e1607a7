/*
 * Base dialog for the statistics lists: it fixes its size from twips, builds the grid view over
 * m_list with the standard buttons, and centres itself on the parent window. Subclasses fill
 * m_list through ListGrid and add their own controls with AddControl. They also supply the print
 * title, which Print and TransferToExcel read through virtual calls made only after construction.
 */
#include "gui/reports/statistics_list_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "gui/common/code_page_text.h"
#include "gui/common/report_window_parts.h"
#include "gui/common/twips.h"
#include "gui/export/grid_transfer.h"
#include "gui/grid/grid_copy.h"
#include "gui/grid/grid_view.h"
#include "reports/statistics_list_page.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

constexpr int kWidthTwips = 10155;
constexpr int kHeightTwips = 8160;

}  // namespace

StatisticsListWindow::StatisticsListWindow(StatisticsListSources sources, ReportKind kind,
                                           QWidget* parent)
    : QDialog(parent), m_sources(std::move(sources)), m_kind(kind) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The size is fixed from the twips alone and does not grow to the layout's minimum as
    // PlaceReportWindow does.
    setFixedSize(TwipsToPixels(kWidthTwips, logicalDpiX()),
                 TwipsToPixels(kHeightTwips, logicalDpiY()));
    CreateControls();
    CentreOnParent();
}

StatisticsListWindow::~StatisticsListWindow() = default;

void StatisticsListWindow::CreateControls() {
    m_view = new GridView(m_list, this);
    m_buttons =
        ReportWindowButtons(*this, m_sources.workspace, static_cast<bool>(m_sources.preview));

    m_controlRow = new QHBoxLayout;
    m_controlRow->addStretch(1);
    for (QPushButton* button : m_buttons) m_controlRow->addWidget(button);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_view, 1);
    column->addLayout(m_controlRow);

    connect(PrintButton(), &QPushButton::clicked, this, &StatisticsListWindow::Print);
    connect(CopyButton(), &QPushButton::clicked, this, &StatisticsListWindow::Copy);
    connect(ExcelButton(), &QPushButton::clicked, this, &StatisticsListWindow::TransferToExcel);
    connect(CloseButton(), &QPushButton::clicked, this, &StatisticsListWindow::reject);
}

void StatisticsListWindow::AddControl(QWidget* control) {
    // The row starts as a stretch followed by the buttons. Inserting at the running count puts the
    // first control at 0 and the second at 1, so controls keep their order left of the stretch.
    m_controlRow->insertWidget(m_controlCount++, control);
}

void StatisticsListWindow::CentreOnParent() {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner) return;
    move(owner->frameGeometry().center() - QPoint(width() / 2, height() / 2));
}

void StatisticsListWindow::Print() {
    // Returns without a preview opener or while Print is disabled.
    if (!m_sources.preview || !PrintButton()->isEnabled()) return;
    StatisticsListPagedReport paged(m_kind, m_list, PrintTitle(),
                                    PlanHeaderTextsNow(m_sources.workspace));
    m_sources.preview(paged);
}

void StatisticsListWindow::TransferToExcel() {
    TransferGridToExcel(*this, m_sources.workspace, m_sources.boxes, m_list, {TransferTitle()});
}

void StatisticsListWindow::Copy() {
    CopyWholeGrid(m_list, *m_view, m_sources.boxes, this, ToCodePage(windowTitle()));
}

}  // namespace quaymark
