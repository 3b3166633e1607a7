/*
 * Runs a statistics dialog with two grids, shown one at a time in a stacked widget. The general
 * grid is shaped by the display, selection and full/empty/live/dry choices. The tonnage sheet is
 * shaped only by the operator and owner boxes. The constructor creates the controls, restores the
 * saved choices from the Config settings and fills the tonnage sheet with no filter, then either
 * switches to the tonnage sheet or fills the general grid. Until then m_preparing stays true, so
 * buttons toggled while choices are restored refill nothing. Operator and owner changes refilter
 * both grids, other choices refill only the general grid, and closing writes the choices back.
 */
#include "gui/reports/general_statistics_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <optional>
#include <string>
#include <utility>

#include "gui/common/code_page_text.h"
#include "gui/export/grid_transfer.h"
#include "gui/grid/grid_copy.h"
#include "gui/grid/grid_view.h"
#include "platform/numbers.h"
#include "reports/general_statistics_page.h"
#include "session/workspace.h"
#include "statistics/operator_boxes.h"
#include "statistics/statistics_transfer_titles.h"

namespace quaymark {

namespace {

constexpr int kWidthTwips = 11640;
constexpr int kHeightTwips = 8490;
constexpr std::string_view kConfig = "Config";
constexpr std::string_view kCopyTitle = "Gen Stat";
constexpr int kSettingSize = 10;

// Gives no value for the first entry (the all-operators or all-owners entry) or for an empty box
// (index -1); otherwise gives the entry's text in the code page.
std::optional<std::string> ChosenUnlessFirst(const QComboBox* box) {
    if (box->currentIndex() <= 0) return std::nullopt;
    return ToCodePage(box->currentText());
}

// Keeps the stored text's leading number only if it lies in [0, count); any other value falls back
// to 0. For example, a stored "5" with count 3 gives 0.
int SettingIndex(const Workspace& workspace, std::string_view key, std::string_view fallback,
                 int count) {
    const auto value = static_cast<int>(
        LeadingNumber(workspace.settings.ReadSetting(kConfig, key, fallback, kSettingSize)));
    return value >= 0 && value < count ? value : 0;
}

}  // namespace

GeneralStatisticsWindow::GeneralStatisticsWindow(SummaryWindowSources sources, bool tonnage,
                                                 QWidget* parent)
    : QDialog(parent), m_sources(std::move(sources)), m_statistics(m_sources.workspace.store) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(QStringLiteral("General Statistics"));
    m_sources.workspace.settings.CountUse("GenStat");
    CreateControls();
    PlaceReportWindow(*this, kWidthTwips, kHeightTwips);
    ReadChoices();
    // An empty choice means no operator or owner filter, matching the first entries of both boxes.
    m_statistics.Choose({});
    m_statistics.FillTonnageSheet(m_tonnage);
    m_tonnageView->Sync();
    // From here on, the controls' events refill the grids.
    m_preparing = false;
    // Index 3 is the tonnage display, the last of the four. Checking it fires toggled now that
    // m_preparing is false, so SwitchView shows the sheet; otherwise the general grid is filled
    // directly and stays the current page, being the first one added.
    if (tonnage)
        m_display[3]->setChecked(true);
    else
        RefreshGeneral();
}

GeneralStatisticsWindow::~GeneralStatisticsWindow() = default;

void GeneralStatisticsWindow::CreateControls() {
    m_generalView = new GridView(m_general, this);
    m_tonnageView = new GridView(m_tonnage, this);
    m_views = new QStackedWidget(this);
    m_views->addWidget(m_generalView);
    m_views->addWidget(m_tonnageView);

    auto* displayFrame = new QGroupBox(QStringLiteral("Display"), this);
    auto* displayLayout = new QVBoxLayout(displayFrame);
    // One radio button per display value, 0 to 3. All share the frame as parent, so Qt's
    // auto-exclusive radio buttons keep exactly one of them checked.
    for (std::size_t i = 0; i < m_display.size(); ++i) {
        m_display[i] = new QRadioButton(
            FromCodePage(StatDisplayCaption(static_cast<StatDisplay>(i))), displayFrame);
        displayLayout->addWidget(m_display[i]);
        // Only the button that turns on reacts, so one switch runs SwitchView once rather than
        // also for the button turning off.
        connect(m_display[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on && !m_preparing) SwitchView();
        });
    }
    auto* selectionFrame = new QGroupBox(QStringLiteral("Selection"), this);
    auto* selectionLayout = new QVBoxLayout(selectionFrame);
    for (std::size_t i = 0; i < m_selection.size(); ++i) {
        m_selection[i] = new QRadioButton(
            FromCodePage(StatSelectionCaption(static_cast<StatSelection>(i))), selectionFrame);
        selectionLayout->addWidget(m_selection[i]);
        connect(m_selection[i], &QRadioButton::toggled, this, [this](bool on) {
            // As for the display buttons, only the newly checked selection refills the general
            // grid.
            if (on && !m_preparing) RefreshGeneral();
        });
    }
    m_full = new QCheckBox(QStringLiteral("Full"), this);
    m_empty = new QCheckBox(QStringLiteral("Empty"), this);
    m_live = new QCheckBox(QStringLiteral("Live"), this);
    m_dry = new QCheckBox(QStringLiteral("Dry "), this);
    // The saved settings do not cover live and dry, so both start checked at every opening.
    m_live->setChecked(true);
    m_dry->setChecked(true);
    for (QCheckBox* box : {m_full, m_empty, m_live, m_dry}) {
        // A toggle in either direction refills the general grid.
        connect(box, &QCheckBox::toggled, this, [this] {
            if (!m_preparing) RefreshGeneral();
        });
    }
    auto* reefers = new QHBoxLayout;
    reefers->addWidget(m_live);
    reefers->addWidget(m_dry);
    selectionLayout->addLayout(reefers);

    m_operator = new QComboBox(this);
    m_operator->addItem(FromCodePage(kAllOperatorsEntry));
    for (const std::string& carrier : m_sources.workspace.store.DistinctValues(FieldCarrier))
        m_operator->addItem(FromCodePage(carrier));
    m_owner = new QComboBox(this);
    m_owner->addItem(FromCodePage(kAllOwnersEntry));
    for (const std::string& owner : OwnerPrefixes(m_sources.workspace.store))
        m_owner->addItem(FromCodePage(owner));
    // Connected after both boxes are filled, so filling them triggers nothing; either box's
    // changes refilter both grids.
    for (QComboBox* box : {m_operator, m_owner})
        connect(box, &QComboBox::currentIndexChanged, this,
                &GeneralStatisticsWindow::OnOwnerOrOperator);

    m_buttons =
        ReportWindowButtons(*this, m_sources.workspace, static_cast<bool>(m_sources.preview));
    connect(PrintButton(), &QPushButton::clicked, this, &GeneralStatisticsWindow::Print);
    connect(CopyButton(), &QPushButton::clicked, this, &GeneralStatisticsWindow::Copy);
    connect(ExcelButton(), &QPushButton::clicked, this, &GeneralStatisticsWindow::TransferToExcel);
    connect(CloseButton(), &QPushButton::clicked, this, &GeneralStatisticsWindow::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("Operator"), this));
    side->addWidget(m_operator);
    side->addWidget(new QLabel(QStringLiteral("Owner"), this));
    side->addWidget(m_owner);
    side->addWidget(selectionFrame);
    side->addWidget(m_full);
    side->addWidget(m_empty);
    side->addWidget(displayFrame);
    side->addStretch(1);
    for (QPushButton* button : m_buttons) side->addWidget(button);
    auto* row = new QHBoxLayout(this);
    row->addWidget(m_views, 1);
    row->addLayout(side);
}

void GeneralStatisticsWindow::ReadChoices() {
    const Workspace& workspace = m_sources.workspace;
    // The window never reopens on the tonnage sheet by itself.
    const int display = SettingIndex(workspace, "StatDisplay", "0", 3);
    // There are seven selection buttons, so values 0 to 6 are accepted.
    const int selection = SettingIndex(workspace, "StatSelect", "0", 7);
    m_display[static_cast<std::size_t>(display)]->setChecked(true);
    m_selection[static_cast<std::size_t>(selection)]->setChecked(true);
    // Both default to "1", so full and empty start checked when nothing is stored; any non-zero
    // leading number counts as checked.
    m_empty->setChecked(LeadingNumber(workspace.settings.ReadSetting(kConfig, "StatEmpty", "1",
                                                                     kSettingSize)) != 0);
    m_full->setChecked(
        LeadingNumber(workspace.settings.ReadSetting(kConfig, "StatFull", "1", kSettingSize)) != 0);
}

void GeneralStatisticsWindow::WriteChoices() {
    const StatCriteria criteria = Criteria();
    // Criteria only reads display buttons 0 to 2, so the tonnage sheet has to be written as 3
    // here.
    const int display = ShowsTonnageSheet() ? 3 : static_cast<int>(criteria.display);
    m_sources.workspace.settings.Edit([&](SettingsEditor& editor) {
        editor.Write(kConfig, "StatDisplay", IntText(display));
        editor.Write(kConfig, "StatSelect", IntText(static_cast<int>(criteria.selection)));
        editor.Write(kConfig, "StatEmpty", criteria.empty ? "1" : "0");
        editor.Write(kConfig, "StatFull", criteria.full ? "1" : "0");
    });
}

// Accept and reject both end in done, so the choices are saved whichever way the dialog closes,
// including the Close button.
void GeneralStatisticsWindow::done(int result) {
    WriteChoices();
    QDialog::done(result);
}

bool GeneralStatisticsWindow::ShowsTonnageSheet() const { return m_display[3]->isChecked(); }

// The loop covers only buttons 0 to 2; while the tonnage button is checked, display keeps
// StatCriteria's default.
StatCriteria GeneralStatisticsWindow::Criteria() const {
    StatCriteria criteria;
    for (std::size_t i = 0; i < 3; ++i)
        if (m_display[i]->isChecked()) criteria.display = static_cast<StatDisplay>(i);
    for (std::size_t i = 0; i < m_selection.size(); ++i)
        if (m_selection[i]->isChecked()) criteria.selection = static_cast<StatSelection>(i);
    criteria.full = m_full->isChecked();
    criteria.empty = m_empty->isChecked();
    criteria.live = m_live->isChecked();
    criteria.dry = m_dry->isChecked();
    return criteria;
}

void GeneralStatisticsWindow::OnOwnerOrOperator() {
    if (m_preparing) return;
    // Choose takes the operator filter first and the owner filter second. Both grids depend on the
    // filter, so both are refilled.
    m_statistics.Choose({ChosenUnlessFirst(m_operator), ChosenUnlessFirst(m_owner)});
    m_statistics.FillTonnageSheet(m_tonnage);
    m_tonnageView->Sync();
    RefreshGeneral();
}

void GeneralStatisticsWindow::RefreshGeneral() {
    m_statistics.FillGeneralGrid(m_general, Criteria());
    m_generalView->Sync();
}

void GeneralStatisticsWindow::SwitchView() {
    const bool tonnage = ShowsTonnageSheet();
    // The tonnage sheet ignores the selection and the four check boxes, so they are disabled while
    // it shows.
    for (QRadioButton* button : m_selection) button->setEnabled(!tonnage);
    for (QCheckBox* box : {m_full, m_empty, m_live, m_dry}) box->setEnabled(!tonnage);
    m_views->setCurrentWidget(tonnage ? static_cast<QWidget*>(m_tonnageView) : m_generalView);
    setWindowTitle(tonnage ? QStringLiteral("Tonnage Sheet")
                           : QStringLiteral("General Statistics"));
    // Going back to the general grid refills it. The tonnage sheet is not refilled here; it
    // changes only with the operator and owner.
    if (!tonnage) RefreshGeneral();
}

std::string GeneralStatisticsWindow::PageTitle() const {
    const std::string operatorText = ToCodePage(m_operator->currentText());
    const std::string ownerText = ToCodePage(m_owner->currentText());
    // The tonnage title uses only the two boxes' texts; the general title also reflects the
    // criteria.
    if (ShowsTonnageSheet()) return TonnageSheetTitle(operatorText, ownerText);
    return GeneralStatisticsTitle(Criteria(), operatorText, ownerText);
}

void GeneralStatisticsWindow::Print() {
    if (!m_sources.preview || !PrintButton()->isEnabled()) return;
    const bool tonnage = ShowsTonnageSheet();
    // The report kind and the grid both follow whichever sheet is showing.
    GeneralStatisticsPagedReport paged(
        tonnage ? ReportKind::TonnageSheet : ReportKind::GeneralStatistics,
        tonnage ? m_tonnage : m_general, PageTitle(), PlanHeaderTextsNow(m_sources.workspace));
    m_sources.preview(paged);
}

void GeneralStatisticsWindow::TransferToExcel() {
    // Both branches build the titles from Criteria and the operator text only; the owner box takes
    // no part in them.
    if (ShowsTonnageSheet())
        TransferGridToExcel(
            *this, m_sources.workspace, m_sources.boxes, m_tonnage,
            GeneralStatisticsTransferTitles(Criteria(), ToCodePage(m_operator->currentText())),
            false);
    else
        TransferGridToExcel(
            *this, m_sources.workspace, m_sources.boxes, m_general,
            GeneralStatisticsTransferTitles(Criteria(), ToCodePage(m_operator->currentText())));
}

void GeneralStatisticsWindow::Copy() {
    if (ShowsTonnageSheet())
        CopyWholeGrid(m_tonnage, *m_tonnageView, m_sources.boxes, this, kCopyTitle);
    else
        CopyWholeGrid(m_general, *m_generalView, m_sources.boxes, this, kCopyTitle);
}

}  // namespace quaymark
