/*
 * A dialog that compares the loaded plan with a second plan and lists their differences. The
 * comparison is computed once in the constructor. The grid is refilled from it whenever the kind
 * filter changes, and selecting or clicking a unit row shows both plans' descriptions of that unit
 * side by side. Print, copy and Excel transfer all work from the current grid, with a title built
 * from both file names.
 */
#include "gui/compare/compare_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "compare/comparison_report.h"
#include "gui/common/code_page_text.h"
#include "gui/export/grid_transfer.h"
#include "gui/grid/grid_copy.h"
#include "gui/grid/grid_view.h"
#include "platform/text_helpers.h"
#include "session/container_window_text.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

constexpr int kFirstWidth = 1100;
constexpr int kFirstHeight = 720;

// No wrapping keeps each description line whole; long lines scroll sideways instead.
QPlainTextEdit* DescriptionBox(QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

}  // namespace

CompareWindow::CompareWindow(CompareWindowSources sources, QWidget* parent)
    : QDialog(parent), m_sources(std::move(sources)) {
    setWindowTitle(QStringLiteral("Compare Plans"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    resize(kFirstWidth, kFirstHeight);
    // This must come before CreateControls and FillGrid, which read m_comparison for the counts
    // label and the grid.
    m_comparison = ComparePlans(m_sources.workspace.store, m_sources.newPlan);
    CreateControls();
    FillGrid();
}

CompareWindow::~CompareWindow() = default;

void CompareWindow::CreateControls() {
    const std::string oldFile = m_sources.workspace.currentFileName;
    // Only the file name part of the new plan's path is shown.
    const std::string newFile(FileNamePart(m_sources.newFile));
    auto* files =
        new QLabel(FromCodePage("Old plan : " + oldFile + "   New plan : " + newFile), this);
    m_counts = new QLabel(FromCodePage(ComparisonCountsText(m_comparison.counts)), this);
    m_kindBox = new QComboBox(this);
    for (std::string_view entry : kDifferenceFilterEntries) m_kindBox->addItem(FromCodePage(entry));
    m_view = new GridView(m_grid, this);
    m_oldText = DescriptionBox(this);
    m_newText = DescriptionBox(this);
    m_buttons =
        ReportWindowButtons(*this, m_sources.workspace, static_cast<bool>(m_sources.preview));

    auto* top = new QHBoxLayout;
    top->addWidget(m_counts, 1);
    top->addWidget(new QLabel(QStringLiteral("Show :"), this));
    top->addWidget(m_kindBox);
    auto* descriptions = new QGridLayout;
    descriptions->addWidget(new QLabel(FromCodePage("Old plan : " + oldFile), this), 0, 0);
    descriptions->addWidget(new QLabel(FromCodePage("New plan : " + newFile), this), 0, 1);
    descriptions->addWidget(m_oldText, 1, 0);
    descriptions->addWidget(m_newText, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : m_buttons) buttons->addWidget(button);
    auto* column = new QVBoxLayout(this);
    column->addWidget(files);
    column->addLayout(top);
    column->addWidget(m_view, 3);
    column->addLayout(descriptions, 2);
    column->addLayout(buttons);

    // Changing the filter rebuilds the grid from the stored comparison without comparing the plans
    // again.
    connect(m_kindBox, &QComboBox::currentIndexChanged, this, &CompareWindow::FillGrid);
    connect(m_view, &GridView::CurrentRowChanged, this, &CompareWindow::ShowRow);
    // Both signals are wired, because a click on the row that is already current does not change
    // the current row.
    connect(m_view, &GridView::RowClicked, this, &CompareWindow::ShowRow);
    connect(PrintButton(), &QPushButton::clicked, this, &CompareWindow::Print);
    connect(CopyButton(), &QPushButton::clicked, this, &CompareWindow::Copy);
    connect(ExcelButton(), &QPushButton::clicked, this, &CompareWindow::TransferToExcel);
    connect(CloseButton(), &QPushButton::clicked, this, &CompareWindow::reject);
}

void CompareWindow::FillGrid() {
    // currentIndex is -1 while the box is empty; clamping it to 0 picks the first filter.
    const int index = std::max(0, m_kindBox->currentIndex());
    FillComparisonGrid(m_comparison, static_cast<DifferenceFilter>(index), m_grid);
    m_view->Sync();
    // Selects the first body row when there is one; -1 clears both description boxes.
    ShowRow(m_grid.Rows() > m_grid.FixedRows() ? m_grid.FixedRows() : -1);
}

void CompareWindow::ShowRow(int row) {
    // Fixed rows, and rows whose data is kNoUnitRow, carry no unit and clear the boxes.
    const bool unitRow =
        row >= m_grid.FixedRows() && row < m_grid.Rows() && m_grid.RowData(row) != kNoUnitRow;
    if (!unitRow) {
        m_oldText->clear();
        m_newText->clear();
        return;
    }
    // A unit row's data is its index into m_comparison.units.
    const UnitDifference& unit = m_comparison.units[static_cast<std::size_t>(m_grid.RowData(row))];
    const Workspace& workspace = m_sources.workspace;
    auto describe = [&workspace](const CargoStore& plan, int number) {
        // A number of 0 marks a unit missing from that side of the comparison.
        if (number == 0) return QStringLiteral("(not in this plan)");
        return FromCodePage(ContainerWindowText(plan, workspace.reference, number));
    };
    m_oldText->setPlainText(describe(workspace.store, unit.oldNumber));
    m_newText->setPlainText(describe(m_sources.newPlan, unit.newNumber));
}

std::string CompareWindow::Title() const {
    return ComparisonTitle(m_sources.workspace.currentFileName, m_sources.newFile);
}

void CompareWindow::Print() {
    // Returns early both when there is no preview opener and when the button is disabled, as when
    // no printer is available.
    if (!m_sources.preview || !PrintButton()->isEnabled()) return;
    // The paged report reads m_grid, so it prints the rows that the current filter shows.
    ComparisonPagedReport paged(m_grid, Title(), PlanHeaderTextsNow(m_sources.workspace));
    m_sources.preview(paged);
}

void CompareWindow::Copy() {
    CopyWholeGrid(m_grid, *m_view, m_sources.boxes, this, "Compare Plans");
}

void CompareWindow::TransferToExcel() {
    TransferGridToExcel(*this, m_sources.workspace, m_sources.boxes, m_grid,
                        {Title(), ComparisonCountsText(m_comparison.counts)});
}

}  // namespace quaymark
