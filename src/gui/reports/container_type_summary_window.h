#pragma once

#include <QDialog>

#include <array>

#include "grid/grid.h"
#include "gui/reports/summary_window_sources.h"

class QComboBox;

namespace quaymark {

class GridView;

// csContSum: the containers full and empty by length, special kind and ISO
// group, with their weights, for all operators or one. Print prints its one
// page directly.
class ContainerTypeSummaryWindow : public QDialog {
    Q_OBJECT

  public:
    // sources.preview prints the page (directly, without a preview).
    explicit ContainerTypeSummaryWindow(SummaryWindowSources sources, QWidget* parent = nullptr);
    ~ContainerTypeSummaryWindow() override;

    const Grid& Summary() const { return m_summary; }
    std::string PageTitle() const;

    QComboBox* OperatorBox() const { return m_operator; }
    QPushButton* PrintButton() const { return m_buttons[0]; }
    QPushButton* CopyButton() const { return m_buttons[1]; }
    QPushButton* ExcelButton() const { return m_buttons[2]; }
    QPushButton* CloseButton() const { return m_buttons[3]; }

    void Print();
    void Copy();
    // Excel->: the table into a workbook, with the window's title lines.
    void TransferToExcel();

  private:
    void Refresh();

    SummaryWindowSources m_sources;
    Grid m_summary;
    GridView* m_view = nullptr;
    QComboBox* m_operator = nullptr;
    std::array<QPushButton*, 4> m_buttons{};
};

}  // namespace quaymark
