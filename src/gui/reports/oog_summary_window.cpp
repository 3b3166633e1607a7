/*
 * Fills the OOG list once from the plan's store in the current sort. Header or cell clicks then
 * re-sort the filled grid and recompute the count and title texts from it, not from the store.
 */
#include "gui/reports/oog_summary_window.h"

#include <QLabel>

#include <utility>

#include "gui/common/code_page_text.h"
#include "gui/common/report_window_parts.h"
#include "gui/grid/grid_view.h"
#include "reports/transfer_titles.h"
#include "session/workspace.h"

namespace quaymark {

std::string OogSummaryWindow::TransferTitle() const { return OogSummaryTransferTitle(); }

OogSummaryWindow::OogSummaryWindow(StatisticsListSources sources, QWidget* parent)
    : StatisticsListWindow(std::move(sources), ReportKind::OogSummary, parent) {
    setWindowTitle(QStringLiteral("OOG Summary"));
    m_countLabel = new QLabel(this);
    AddControl(m_countLabel);
    m_texts = FillOogSummary(Plan().store, m_sort, ListGrid());
    ListView()->Sync();
    ShowTexts();
    WidenForGrid(*this, *ListView());
    connect(ListView(), &GridView::HeaderClicked, this, &OogSummaryWindow::OnColumnClicked);
    // A click on any body cell sorts as a header click on its column would.
    connect(ListView(), &GridView::CellClicked, this,
            [this](int, int col) { OnColumnClicked(col); });
}

void OogSummaryWindow::OnColumnClicked(int col) {
    // Drops clicks outside the columns, such as negative indices, before the sort touches the
    // grid.
    if (col < 0 || col >= ListGrid().Cols()) return;
    m_sort.Click(ListGrid(), col);
    m_texts = OogSummaryTextsOf(ListGrid(), m_sort);
    ListView()->Sync();
    ShowTexts();
}

void OogSummaryWindow::ShowTexts() { m_countLabel->setText(FromCodePage(m_texts.count)); }

}  // namespace quaymark
