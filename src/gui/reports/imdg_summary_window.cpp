/*
 * Shows a dialog whose grid counts dangerous goods for a port choice, read from a port box and a
 * Not check box, and offers print, copy and workbook export. The constructor sets up the grid,
 * builds the controls and fills the grid once with the default port choice. Each change of the
 * port box or Not box rereads the choice into m_port and refills. Refresh also warns about goods
 * of unidentified class the first time any are counted. Print, export and the page title all read
 * m_port, so they follow the last refill.
 */
#include "gui/reports/imdg_summary_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <string_view>
#include <utility>

#include "gui/common/code_page_text.h"
#include "gui/common/message_boxes.h"
#include "gui/common/report_window_parts.h"
#include "gui/export/grid_transfer.h"
#include "gui/grid/grid_copy.h"
#include "gui/grid/grid_view.h"
#include "reports/imdg_summary_page.h"
#include "reports/transfer_titles.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

constexpr int kWidthTwips = 10155;
constexpr int kHeightTwips = 8160;

constexpr std::string_view kCaption = "IMDG Summary";
constexpr std::string_view kBoxTitle = "Quaymark";

}  // namespace

ImdgSummaryWindow::ImdgSummaryWindow(SummaryWindowSources sources, QWidget* parent)
    : QDialog(parent), m_sources(std::move(sources)) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(FromCodePage(kCaption));
    SetUpImdgSummaryGrid(m_summary);
    CreateControls();
    PlaceReportWindow(*this, kWidthTwips, kHeightTwips);
    Refresh();
}

ImdgSummaryWindow::~ImdgSummaryWindow() = default;

void ImdgSummaryWindow::CreateControls() {
    m_view = new GridView(m_summary, this);
    m_portLabel = new QLabel(QStringLiteral("Port of Discharge"), this);
    m_portBox = NewPortBox(*this, m_sources.workspace);
    m_notBox = new QCheckBox(QStringLiteral("&Not"), this);
    // The Not box starts disabled, and while it stays so its toggles refill nothing.
    m_notBox->setEnabled(false);

    m_buttons =
        ReportWindowButtons(*this, m_sources.workspace, static_cast<bool>(m_sources.preview));

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_portLabel);
    controls->addWidget(m_portBox);
    controls->addWidget(m_notBox);
    controls->addStretch(1);
    for (QPushButton* button : m_buttons) controls->addWidget(button);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_view, 1);
    column->addLayout(controls);

    connect(m_portBox, &QComboBox::currentIndexChanged, this, &ImdgSummaryWindow::OnPortChosen);
    // Only an enabled Not box triggers a new port choice and refill.
    connect(m_notBox, &QCheckBox::toggled, this, [this] {
        if (m_notBox->isEnabled()) OnPortChosen();
    });
    connect(PrintButton(), &QPushButton::clicked, this, &ImdgSummaryWindow::Print);
    connect(CopyButton(), &QPushButton::clicked, this, &ImdgSummaryWindow::Copy);
    connect(ExcelButton(), &QPushButton::clicked, this, &ImdgSummaryWindow::TransferToExcel);
    connect(CloseButton(), &QPushButton::clicked, this, &ImdgSummaryWindow::reject);
}

void ImdgSummaryWindow::OnPortChosen() {
    // m_port keeps the choice for the page title and the export titles.
    m_port = ReadPortChoice(*m_portBox, *m_notBox);
    Refresh();
}

void ImdgSummaryWindow::Refresh() {
    // The counts are replaced on each refill, so Counts always reflects the grid as last filled.
    m_counts = FillImdgSummary(m_sources.workspace.store, m_port, m_summary);
    m_view->Sync();
    // The warning text is built from this refill's count; for example, 2 unidentified entries give
    // a warning built from 2. Later refills never warn again, whatever their counts.
    if (m_counts.unidentifiedClass > 0 && !m_warnedOfUnknownClass) {
        m_warnedOfUnknownClass = true;
        m_sources.boxes.ShowMessage(this, MessageKind::Warning, FromCodePage(kBoxTitle),
                                    FromCodePage(UnknownClassWarning(m_counts.unidentifiedClass)));
    }
}

std::string ImdgSummaryWindow::PageTitle() const { return ImdgSummaryTitle(m_port); }

void ImdgSummaryWindow::Print() {
    if (!m_sources.preview || !PrintButton()->isEnabled()) return;
    ImdgSummaryPagedReport paged(m_summary, PageTitle(), PlanHeaderTextsNow(m_sources.workspace));
    m_sources.preview(paged);
}

void ImdgSummaryWindow::TransferToExcel() {
    TransferGridToExcel(*this, m_sources.workspace, m_sources.boxes, m_summary,
                        {ImdgSummaryTransferTitle(m_port)});
}

void ImdgSummaryWindow::Copy() {
    // The copy is titled by the fixed caption.
    CopyWholeGrid(m_summary, *m_view, m_sources.boxes, this, kCaption);
}

}  // namespace quaymark
