#pragma once

#include <string>

#include "grid/header_sort.h"
#include "gui/reports/statistics_list_window.h"
#include "reports/container_remarks.h"

class QComboBox;

namespace quaymark {

// csRemarks: the containers that carry the remark kind chosen in the kind
// box, its entries counting each kind; the caption counts them all. A click
// on the header row sorts by that column.
class ContainerRemarksWindow : public StatisticsListWindow {
    Q_OBJECT

  public:
    explicit ContainerRemarksWindow(StatisticsListSources sources, QWidget* parent = nullptr);

    // cmbOps; each entry keeps its RemarkKind as the item's data.
    QComboBox* KindBox() const { return m_kindBox; }
    RemarkKind ChosenKind() const;
    const RemarkCounts& Counts() const { return m_counts; }
    const HeaderSort& Sort() const { return m_sort; }
    // "Container Remarks - " and the kind box's entry.
    std::string PrintTitle() const override;
    // "OContainer remarks - " and the kind box's entry.
    std::string TransferTitle() const override;

  private:
    void FillKindBox();
    void OnKindChosen(int index);
    void OnHeaderClicked(int col);

    RemarkCounts m_counts{};
    HeaderSort m_sort;
    QComboBox* m_kindBox = nullptr;
};

}  // namespace quaymark
