/*
 * Shows one of several list reports, chosen by ReportKind, in a single dialog type.
 * BuildListReport builds each report whole from the workspace, the container set, the port summary
 * and m_options. The constructor builds the report first, then the controls, then hides the
 * controls the kind does not use and titles the window from the report. Status, port and Not
 * choices write into m_options and rebuild the whole report. A header click only sorts the built
 * list and recomputes the titles. OpenListWindow builds the window and, when the report has a
 * problem text, shows that instead of the dialog.
 */
#include "gui/reports/list_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <utility>

#include "gui/common/code_page_text.h"
#include "gui/common/message_boxes.h"
#include "gui/common/report_window_parts.h"
#include "gui/export/grid_transfer.h"
#include "gui/grid/grid_copy.h"
#include "gui/grid/grid_view.h"
#include "reports/reefer_list.h"
#include "session/list_paged_report.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

constexpr int kWidthTwips = 11505;
constexpr int kHeightTwips = 8160;

constexpr std::string_view kBoxTitle = "Quaymark";

// Only these three kinds show the port box and react to it.
bool UsesPortBox(ReportKind kind) {
    return kind == ReportKind::ImdgList || kind == ReportKind::ReeferList ||
           kind == ReportKind::BreakBulkList;
}

}  // namespace

ListWindow::ListWindow(ListWindowSources sources, ReportKind kind, QWidget* parent)
    : QDialog(parent), m_sources(std::move(sources)) {
    // Set before BuildListReport, which reads the kind from m_options.
    m_options.kind = kind;
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_report = BuildListReport(m_sources.workspace, m_sources.containers, m_sources.portSummary,
                               m_options);
    CreateControls();
    ShowControlsOfKind();
    ShowTitles();
    PlaceReportWindow(*this, kWidthTwips, kHeightTwips);
    // After being placed at the fixed size, the window is widened to fit the grid.
    WidenForGrid(*this, *m_view);
}

ListWindow::~ListWindow() = default;

void ListWindow::CreateControls() {
    // Refill and the header sort change m_report in place and then call Sync on this view.
    m_view = new GridView(m_report.list, this);
    // The data sheet reads as a form, not as a table.
    m_view->setShowGrid(m_options.kind != ReportKind::ContainerData);

    // Four labels: 0 is the status caption, 1 the port caption or the stack legend, and 2 and 3
    // the stack limits.
    for (QLabel*& label : m_labels) label = new QLabel(this);
    m_labels[0]->setText(QStringLiteral("Status"));
    m_labels[1]->setText(QStringLiteral("Discharge port"));

    m_statusBox = new QComboBox(this);
    // OnStatusChosen stores the entry's index as reeferStatus, so the entry order is the status
    // value.
    for (const std::string_view entry : kReeferStatusEntries)
        m_statusBox->addItem(FromCodePage(entry));
    m_portBox = NewPortBox(*this, m_sources.workspace);
    m_notBox = new QCheckBox(QStringLiteral("&Not"), this);
    m_notBox->setEnabled(false);

    m_buttons =
        ReportWindowButtons(*this, m_sources.workspace, static_cast<bool>(m_sources.preview));

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(m_labels[0]);
    boxes->addWidget(m_statusBox);
    boxes->addWidget(m_labels[1]);
    boxes->addWidget(m_portBox);
    boxes->addWidget(m_notBox);
    boxes->addWidget(m_labels[2]);
    boxes->addWidget(m_labels[3]);
    boxes->addStretch(1);
    for (QPushButton* button : m_buttons) boxes->addWidget(button);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_view, 1);
    column->addLayout(boxes);

    connect(m_view, &GridView::HeaderClicked, this, &ListWindow::OnHeaderClicked);
    connect(m_portBox, &QComboBox::currentIndexChanged, this, &ListWindow::OnPortChosen);
    connect(m_notBox, &QCheckBox::toggled, this, &ListWindow::OnNotToggled);
    connect(m_statusBox, &QComboBox::currentIndexChanged, this, &ListWindow::OnStatusChosen);
    connect(PrintButton(), &QPushButton::clicked, this, &ListWindow::Print);
    connect(CopyButton(), &QPushButton::clicked, this, &ListWindow::Copy);
    connect(ExcelButton(), &QPushButton::clicked, this, &ListWindow::TransferToExcel);
    connect(CloseButton(), &QPushButton::clicked, this, &ListWindow::reject);
}

void ListWindow::ShowControlsOfKind() {
    const ReportKind kind = m_options.kind;
    const bool reefer = kind == ReportKind::ReeferList;
    m_labels[0]->setVisible(reefer);
    m_statusBox->setVisible(reefer);
    m_labels[1]->setVisible(UsesPortBox(kind));
    m_portBox->setVisible(UsesPortBox(kind));
    // Only the IMDG list has the Not box; the reefer and break-bulk lists show the port box
    // without it.
    m_notBox->setVisible(kind == ReportKind::ImdgList);
    m_labels[2]->hide();
    m_labels[3]->hide();
    // The stack weight summary has no port box, so label 1, hidden above, is reused for the legend
    // and shown.
    if (kind == ReportKind::StackWeightSummary) {
        m_labels[1]->setText(FromCodePage(m_report.notes.stackLegend));
        m_labels[1]->show();
        m_labels[2]->setText(FromCodePage(m_report.notes.stackDeckLimits));
        m_labels[3]->setText(FromCodePage(m_report.notes.stackHoldLimits));
    }
}

void ListWindow::ShowTitles() { setWindowTitle(FromCodePage(m_report.titles.caption)); }

void ListWindow::Refill() {
    m_report = BuildListReport(m_sources.workspace, m_sources.containers, m_sources.portSummary,
                               m_options);
    m_view->Sync();
    ShowTitles();
}

void ListWindow::OnHeaderClicked(int col) {
    // Clicks are ignored for kinds that do not sort by header, and for negative columns.
    if (!ListSortsByHeader(m_options.kind) || col < 0) return;
    m_options.sort.Click(m_report.list, col);
    // The list is only reordered, not rebuilt; the titles are recomputed because ListReportTitles
    // takes the report and the options.
    m_report.titles =
        ListReportTitles(m_sources.workspace, m_sources.containers, m_report, m_options);
    m_view->Sync();
    ShowTitles();
}

void ListWindow::OnPortChosen() {
    if (!UsesPortBox(m_options.kind)) return;
    const PortChoice port = ReadPortChoice(*m_portBox, *m_notBox);
    // The code and the Not flag are copied into the options that BuildListReport reads.
    m_options.port = port.code;
    m_options.notPort = port.notPort;
    Refill();
}

void ListWindow::OnNotToggled(bool) {
    // Only the IMDG list uses the Not box.
    if (m_options.kind != ReportKind::ImdgList) return;
    OnPortChosen();
}

void ListWindow::OnStatusChosen(int index) {
    // An index of -1, as from an empty box, is ignored.
    if (m_options.kind != ReportKind::ReeferList || index < 0) return;
    m_options.reeferStatus = index;
    Refill();
}

void ListWindow::Print() {
    if (!m_sources.preview || !PrintButton()->isEnabled()) return;
    // The preview caption is derived from the kind and the current titles.
    ListPagedReport paged(m_report, m_options.kind,
                          ListPreviewCaption(m_options.kind, m_report.titles),
                          PlanHeaderTextsNow(m_sources.workspace));
    m_sources.preview(paged);
}

void ListWindow::TransferToExcel() {
    TransferGridToExcel(*this, m_sources.workspace, m_sources.boxes, m_report.list,
                        {m_report.titles.caption});
}

void ListWindow::Copy() {
    CopyWholeGrid(m_report.list, *m_view, m_sources.boxes, this, ToCodePage(windowTitle()));
}

void OpenListWindow(QWidget* parent, ListWindowSources sources, ReportKind kind) {
    // The reference is taken before sources is moved into the window.
    MessageBoxes& boxes = sources.boxes;
    ListWindow window(std::move(sources), kind, parent);
    const ListReport& report = window.Report();
    // The window, controls included, is always built first. A report with a problem text is never
    // shown; the warning goes to the parent instead.
    if (!report.problem.empty()) {
        boxes.ShowMessage(parent, MessageKind::Warning, FromCodePage(kBoxTitle),
                          FromCodePage(report.problem));
        return;
    }
    // Runs modally; the window is destroyed when this function returns.
    window.exec();
}

}  // namespace quaymark
