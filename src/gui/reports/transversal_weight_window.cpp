/*
 * Computes the transversal weight distribution of the plan's cargo for a chosen port of discharge.
 * It shows either the moments panel or the weights grid, switched by the Weights box through a
 * stacked widget. A port choice feeds m_transversal.Compute, which fills both grids and the
 * heeling result. ComputeList then combines that heeling moment with the typed ballast, fuel and
 * light ship figures to fill the list grid and the read-only cargo and displacement boxes. The
 * typed figures are read from settings when the window opens and written back when it closes.
 */
#include "gui/reports/transversal_weight_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

#include "gui/common/code_page_text.h"
#include "gui/common/message_boxes.h"
#include "gui/export/grid_transfer.h"
#include "gui/grid/grid_copy.h"
#include "gui/grid/grid_view.h"
#include "reports/transversal_pages.h"
#include "session/workspace.h"
#include "statistics/statistics_transfer_titles.h"

namespace quaymark {

namespace {

constexpr int kWidthTwips = 12600;
constexpr int kHeightTwips = 8400;
constexpr std::string_view kConfig = "Config";
constexpr int kSettingSize = 20;
constexpr std::array<const char*, 5> kCaptions = {"Cargo", "Ballast", "Fuel", "Light Ship",
                                                  "Displacement"};
// The figures the user types and the keys that keep them.
constexpr std::array<std::pair<int, const char*>, 3> kTypedFigures = {
    {{1, "Ballast"}, {2, "Fuel"}, {3, "LightShip"}}};
// Indices into m_figures and kCaptions of the two boxes that the code fills and the user cannot
// edit.
constexpr int kCargo = 0;
constexpr int kDisplacement = 4;

}  // namespace

TransversalWeightWindow::TransversalWeightWindow(SummaryWindowSources sources, QWidget* parent)
    : QDialog(parent), m_sources(std::move(sources)), m_transversal(m_sources.workspace.store) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(QStringLiteral("Transversal Weight distribution"));
    // The grids are shaped before CreateControls wraps them in views.
    m_transversal.SetUpGrids(m_weights, m_moments, m_list);
    CreateControls();
    PlaceReportWindow(*this, kWidthTwips, kHeightTwips);
    // OnPortChosen runs before the saved figures are loaded, but each setText below fires
    // textChanged, so ComputeList runs again with each loaded figure.
    OnPortChosen();
    for (const auto& [index, key] : kTypedFigures)
        m_figures[static_cast<std::size_t>(index)]->setText(
            FromCodePage(m_sources.workspace.settings.ReadSetting(kConfig, key, "", kSettingSize)));
}

TransversalWeightWindow::~TransversalWeightWindow() = default;

void TransversalWeightWindow::CreateControls() {
    m_weightsView = new GridView(m_weights, this);
    m_views = new QStackedWidget(this);
    m_views->addWidget(NewMomentsPanel());
    // Stack index 0 is the moments panel and 1 the weights grid, the indices ShowWeights picks.
    m_views->addWidget(m_weightsView);

    m_portBox = NewPortBox(*this, m_sources.workspace);
    m_notBox = new QCheckBox(QStringLiteral("&Not"), this);
    m_notBox->setEnabled(false);
    m_weightsBox = new QCheckBox(QStringLiteral("&Weights"), this);
    m_buttons =
        ReportWindowButtons(*this, m_sources.workspace, static_cast<bool>(m_sources.preview));
    // Copy starts disabled because the moments panel shows first and Copy handles only the weights
    // grid.
    CopyButton()->setEnabled(false);

    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(QStringLiteral("Port of Discharge"), this));
    controls->addWidget(m_portBox);
    controls->addWidget(m_notBox);
    controls->addWidget(m_weightsBox);
    controls->addStretch(1);
    for (QPushButton* button : m_buttons) controls->addWidget(button);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_views, 1);
    column->addLayout(controls);

    connect(m_portBox, &QComboBox::currentIndexChanged, this,
            &TransversalWeightWindow::OnPortChosen);
    // Toggles of the Not box refresh only while it is enabled, and it starts disabled.
    connect(m_notBox, &QCheckBox::toggled, this, [this] {
        if (m_notBox->isEnabled()) OnPortChosen();
    });
    connect(m_weightsBox, &QCheckBox::toggled, this, &TransversalWeightWindow::ShowWeights);
    connect(PrintButton(), &QPushButton::clicked, this, &TransversalWeightWindow::Print);
    connect(CopyButton(), &QPushButton::clicked, this, &TransversalWeightWindow::Copy);
    connect(ExcelButton(), &QPushButton::clicked, this, &TransversalWeightWindow::TransferToExcel);
    connect(CloseButton(), &QPushButton::clicked, this, &TransversalWeightWindow::reject);
}

QWidget* TransversalWeightWindow::NewMomentsPanel() {
    auto* panel = new QWidget(this);
    m_momentsView = new GridView(m_moments, panel);
    m_listView = new GridView(m_list, panel);

    auto* figures = new QGridLayout;
    figures->addWidget(
        new QLabel(QStringLiteral("Enter values to calculate cargo induced ship list"), panel), 0,
        0, 1, 2);
    for (std::size_t i = 0; i < m_figures.size(); ++i) {
        m_figures[i] = new QLineEdit(panel);
        figures->addWidget(new QLabel(QString::fromLatin1(kCaptions[i]), panel),
                           static_cast<int>(i) + 1, 0);
        figures->addWidget(m_figures[i], static_cast<int>(i) + 1, 1);
    }
    // Cargo and Displacement are results, so they are read-only, with a light background to mark
    // them.
    for (int locked : {kCargo, kDisplacement}) {
        QLineEdit* box = m_figures[static_cast<std::size_t>(locked)];
        box->setReadOnly(true);
        box->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 255)"));
    }
    // Only the typed figures trigger ComputeList, so its own setText on Cargo and Displacement
    // does not call it again.
    for (const auto& typed : kTypedFigures)
        connect(m_figures[static_cast<std::size_t>(typed.first)], &QLineEdit::textChanged, this,
                &TransversalWeightWindow::ComputeList);
    auto* explanation = new QLabel(FromCodePage(TransversalExplanation()), panel);
    explanation->setWordWrap(true);

    auto* middle = new QVBoxLayout;
    middle->addLayout(figures);
    middle->addWidget(explanation);
    middle->addStretch(1);
    m_side = new QLabel(panel);
    auto* right = new QVBoxLayout;
    auto* heading =
        new QLabel(QStringLiteral("Ship's list created by horizontal cargo distribution"), panel);
    heading->setWordWrap(true);
    right->addWidget(heading);
    right->addWidget(m_listView, 1);
    right->addWidget(m_side);
    auto* row = new QHBoxLayout(panel);
    row->addWidget(m_momentsView, 1);
    row->addLayout(middle, 1);
    row->addLayout(right);
    return panel;
}

void TransversalWeightWindow::OnPortChosen() {
    m_port = ReadPortChoice(*m_portBox, *m_notBox);
    ComputeMoments();
}

void TransversalWeightWindow::ComputeMoments() {
    m_heeling = m_transversal.Compute(m_port, m_weights, m_moments);
    m_weightsView->Sync();
    m_momentsView->Sync();
    ComputeList();
}

void TransversalWeightWindow::ComputeList() {
    // Returns while the figure boxes do not yet exist, so a call before NewMomentsPanel has run
    // does nothing.
    if (!m_figures[kCargo]) return;
    const ListInputs inputs{ToCodePage(m_figures[1]->text()), ToCodePage(m_figures[2]->text()),
                            ToCodePage(m_figures[3]->text())};
    // Uses the heeling moment of the last Compute, so a port change must pass through
    // ComputeMoments before this is current.
    const ListResult result =
        quaymark::ComputeList(m_weights, inputs, m_heeling.heelingMoment, m_list);
    m_figures[kCargo]->setText(FromCodePage(result.cargo));
    m_figures[kDisplacement]->setText(FromCodePage(result.displacement));
    m_listView->Sync();
    m_side->setText(FromCodePage(m_heeling.SideText()));
}

void TransversalWeightWindow::ShowWeights(bool weights) {
    m_views->setCurrentIndex(weights ? 1 : 0);
    // Copy follows the visible view: enabled on the weights grid, disabled on the moments panel.
    CopyButton()->setEnabled(weights);
}

void TransversalWeightWindow::done(int result) {
    // Close, Esc and the title bar all end in done, so the three typed figures are saved under
    // Config whatever the result.
    m_sources.workspace.settings.Edit([this](SettingsEditor& editor) {
        for (const auto& [index, key] : kTypedFigures)
            editor.Write(kConfig, key,
                         ToCodePage(m_figures[static_cast<std::size_t>(index)]->text()));
    });
    QDialog::done(result);
}

void TransversalWeightWindow::Print() {
    if (!m_sources.preview || !PrintButton()->isEnabled()) return;
    const PageHeaderTexts header = PlanHeaderTextsNow(m_sources.workspace);
    // With Weights checked, the weights grid prints under the weights title. Otherwise the moments
    // grid prints with the list grid, the explanation and all five figure texts.
    if (m_weightsBox->isChecked()) {
        TransversalPagedReport paged(ReportKind::TransversalWeights, m_weights,
                                     TransversalWeightsTitle(m_port), header);
        m_sources.preview(paged);
        return;
    }
    TransversalListTexts texts{&m_list, std::string(TransversalExplanation()), {}};
    for (std::size_t i = 0; i < m_figures.size(); ++i)
        texts.values[i] = ToCodePage(m_figures[i]->text());
    TransversalPagedReport paged(ReportKind::TransversalMoments, m_moments,
                                 TransversalMomentsTitle(m_port), header, texts);
    m_sources.preview(paged);
}

void TransversalWeightWindow::TransferToExcel() {
    // Always transfers the weights grid, whichever view is shown.
    TransferGridToExcel(*this, m_sources.workspace, m_sources.boxes, m_weights,
                        {TransversalWeightsTransferTitle(m_port)});
}

void TransversalWeightWindow::Copy() {
    if (m_weightsBox->isChecked())
        CopyWholeGrid(m_weights, *m_weightsView, m_sources.boxes, this, ToCodePage(windowTitle()));
}

}  // namespace quaymark
