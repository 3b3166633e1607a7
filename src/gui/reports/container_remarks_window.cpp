/*
 * Lists the containers that have remarks of one chosen kind, in the list grid of a statistics list
 * window. Remark counts are taken from the store once and used both for the labels of the kind box
 * and for every later refill. Choosing a kind refills the grid through FillContainerRemarks with
 * m_sort, and header clicks re-sort it in place. The print and transfer titles are built from the
 * text of the chosen entry.
 */
#include "gui/reports/container_remarks_window.h"

#include <QComboBox>

#include <utility>

#include "gui/common/code_page_text.h"
#include "gui/grid/grid_view.h"
#include "reports/transfer_titles.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

constexpr int kRemarkGridColumns = 6;

}  // namespace

ContainerRemarksWindow::ContainerRemarksWindow(StatisticsListSources sources, QWidget* parent)
    : StatisticsListWindow(std::move(sources), ReportKind::ContainerRemarks, parent) {
    setWindowTitle(QStringLiteral("Container Remarks"));
    // The arrow keeps to the right of every head, the remark's included.
    for (int col = 0; col < kRemarkGridColumns; ++col)
        m_sort.SetPictureAlignment(col, PictureAlignment::Right);
    m_kindBox = new QComboBox(this);
    m_kindBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    AddControl(m_kindBox);
    // The signal is connected before FillKindBox, so adding the first item, which makes it
    // current, already fills the grid.
    connect(m_kindBox, &QComboBox::currentIndexChanged, this,
            &ContainerRemarksWindow::OnKindChosen);
    connect(ListView(), &GridView::HeaderClicked, this, &ContainerRemarksWindow::OnHeaderClicked);
    FillKindBox();
}

RemarkKind ContainerRemarksWindow::ChosenKind() const {
    return static_cast<RemarkKind>(m_kindBox->currentData().toInt());
}

std::string ContainerRemarksWindow::TransferTitle() const {
    return ContainerRemarksTransferTitle(ToCodePage(m_kindBox->currentText()));
}

std::string ContainerRemarksWindow::PrintTitle() const {
    return ContainerRemarksTitle(ToCodePage(m_kindBox->currentText()));
}

void ContainerRemarksWindow::FillKindBox() {
    // The counts are computed once here and reused for each kind chosen later.
    m_counts = CountRemarks(Plan().store);
    for (int k = 0; k < kRemarkKindCount; ++k) {
        const auto kind = static_cast<RemarkKind>(k);
        // The item data holds the kind number that ChosenKind casts back.
        m_kindBox->addItem(FromCodePage(RemarkKindEntry(kind, m_counts)), k);
    }
    setWindowTitle(FromCodePage(ContainerRemarksCaption(m_counts)));
}

void ContainerRemarksWindow::OnKindChosen(int index) {
    // An index of -1 means the box has no current entry, so the grid is left alone.
    if (index < 0) return;
    FillContainerRemarks(Plan().store, ChosenKind(), m_counts, m_sort, ListGrid());
    ListView()->Sync();
}

void ContainerRemarksWindow::OnHeaderClicked(int col) {
    // Clicks outside the grid's columns are ignored before m_sort is touched.
    if (col < 0 || col >= ListGrid().Cols()) return;
    m_sort.Click(ListGrid(), col);
    ListView()->Sync();
}

}  // namespace quaymark
