#pragma once

#include <string>

#include "grid/header_sort.h"
#include "gui/reports/statistics_list_window.h"
#include "reports/oog_summary.h"

class QLabel;

namespace quaymark {

// csOOGSum: the out-of-gauge containers with their overhangs, the count
// under the grid. A click on any cell sorts by its column (again on the same
// column reverses) and retitles.
class OogSummaryWindow : public StatisticsListWindow {
    Q_OBJECT

  public:
    explicit OogSummaryWindow(StatisticsListSources sources, QWidget* parent = nullptr);

    QLabel* CountLabel() const { return m_countLabel; }
    const HeaderSort& Sort() const { return m_sort; }
    // lblTitle: the row count and the sort column.
    std::string PrintTitle() const override { return m_texts.title; }
    std::string TransferTitle() const override;

  private:
    void OnColumnClicked(int col);
    void ShowTexts();

    HeaderSort m_sort;
    OogSummaryTexts m_texts;
    QLabel* m_countLabel = nullptr;
};

}  // namespace quaymark
