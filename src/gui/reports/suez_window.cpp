/*
 * Counts the Suez cargo of the loaded plan once in the constructor, fills the report grid from
 * those counts and shows it with a note of the units left out. Nothing refills the grid
 * afterwards, so it shows the plan as it was when the window opened. There is no Excel button, and
 * Print and Copy both read m_report.
 */
#include "gui/reports/suez_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <string_view>
#include <utility>

#include "gui/common/code_page_text.h"
#include "gui/grid/grid_copy.h"
#include "gui/grid/grid_view.h"
#include "reports/suez_page.h"
#include "reports/suez_report.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

constexpr int kWidthTwips = 11505;
constexpr int kHeightTwips = 8160;

}  // namespace

SuezWindow::SuezWindow(SummaryWindowSources sources, QWidget* parent)
    : QDialog(parent), m_sources(std::move(sources)) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(QStringLiteral("Suez report"));
    const SuezCounts counts = CountSuezCargo(m_sources.workspace.store);
    // The grid is filled before CreateControls so the view is built over the finished table.
    FillSuezReport(counts, m_report);
    CreateControls(counts);
    PlaceReportWindow(*this, kWidthTwips, kHeightTwips);
}

SuezWindow::~SuezWindow() = default;

void SuezWindow::CreateControls(const SuezCounts& counts) {
    m_view = new GridView(m_report, this);
    QStringList leftOut;
    for (const std::string& remark : SuezLeftOutRemarks(counts)) leftOut << FromCodePage(remark);
    m_leftOut = new QLabel(leftOut.join(QLatin1Char('\n')), this);
    m_leftOut->setWordWrap(true);
    // The note is shown only when the counts gave at least one left-out remark.
    m_leftOut->setVisible(!leftOut.isEmpty());
    const std::array<const char*, 3> captions = {"&Print", "C&opy", "&Close"};
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
    // Print is enabled only with a printer and a preview opener, while Copy and Close always are.
    PrintButton()->setEnabled(m_sources.workspace.printerAvailable &&
                              static_cast<bool>(m_sources.preview));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : m_buttons) buttons->addWidget(button);
    auto* column = new QVBoxLayout(this);
    column->addWidget(m_view, 1);
    column->addWidget(m_leftOut);
    column->addLayout(buttons);

    connect(PrintButton(), &QPushButton::clicked, this, &SuezWindow::Print);
    connect(CopyButton(), &QPushButton::clicked, this, &SuezWindow::Copy);
    connect(CloseButton(), &QPushButton::clicked, this, &SuezWindow::reject);
}

void SuezWindow::Print() {
    if (!m_sources.preview || !PrintButton()->isEnabled()) return;
    SuezPagedReport paged(m_report, PlanHeaderTextsNow(m_sources.workspace));
    m_sources.preview(paged);
}

void SuezWindow::Copy() {
    // The information box takes the window title, Suez report, as its caption.
    CopyWholeGrid(m_report, *m_view, m_sources.boxes, this, ToCodePage(windowTitle()));
}

}  // namespace quaymark
