#pragma once

#include <QDialog>

#include <array>

#include "grid/grid.h"
#include "gui/common/report_window_parts.h"
#include "gui/reports/summary_window_sources.h"

class QComboBox;

namespace quaymark {

class GridView;

// csContSum: the containers full and empty by length, special kind and ISO
// group, with their weights, for all operators or one. Print prints its one
// page directly.
class ContainerTypeSummaryWindow : public QDialog, public ReportButtonRow {
    Q_OBJECT

  public:
    // sources.preview prints the page (directly, without a preview).
    explicit ContainerTypeSummaryWindow(SummaryWindowSources sources, QWidget* parent = nullptr);
    ~ContainerTypeSummaryWindow() override;

    const Grid& Summary() const { return m_summary; }
    std::string PageTitle() const;

    QComboBox* OperatorBox() const { return m_operator; }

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
};

}  // namespace quaymark
