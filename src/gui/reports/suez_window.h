#pragma once

#include <QDialog>

#include <array>

#include "grid/grid.h"
#include "gui/reports/summary_window_sources.h"
#include "reports/suez_report.h"

class QLabel;
class QPushButton;

namespace quaymark {

class GridView;

// frSuez: the Suez canal report of the loaded plan, units and weight tier by
// tier above and below the upper deck, with the buttons Print, Copy and Close.
class SuezWindow : public QDialog {
    Q_OBJECT

  public:
    explicit SuezWindow(SummaryWindowSources sources, QWidget* parent = nullptr);
    ~SuezWindow() override;

    const Grid& Report() const { return m_report; }
    GridView* ReportView() const { return m_view; }
    // Under the table: how many units the report left out and why; hidden
    // when it counted every unit.
    QLabel* LeftOutNote() const { return m_leftOut; }
    QPushButton* PrintButton() const { return m_buttons[0]; }
    QPushButton* CopyButton() const { return m_buttons[1]; }
    QPushButton* CloseButton() const { return m_buttons[2]; }

    // The buttons' commands.
    void Print();
    void Copy();

  private:
    void CreateControls(const SuezCounts& counts);

    SummaryWindowSources m_sources;
    Grid m_report;
    GridView* m_view = nullptr;
    QLabel* m_leftOut = nullptr;
    // cmdM: Print, Copy, Close.
    std::array<QPushButton*, 3> m_buttons{};
};

}  // namespace quaymark
