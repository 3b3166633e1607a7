#pragma once

#include <QDialog>

#include <array>

#include "grid/grid.h"
#include "gui/common/report_window_parts.h"
#include "gui/reports/summary_window_sources.h"
#include "statistics/load_port_summary.h"

class QCheckBox;
class QComboBox;

namespace quaymark {

class GridView;

// csLoadSumm: each operator's full and empty 20' and 40' cargo per port of
// discharge, with port subtotals, a grand total and each operator's totals;
// for every port of loading, one, or all but one.
class LoadPortSummaryWindow : public QDialog, public ReportButtonRow {
    Q_OBJECT

  public:
    explicit LoadPortSummaryWindow(SummaryWindowSources sources, QWidget* parent = nullptr);
    ~LoadPortSummaryWindow() override;

    const Grid& Summary() const { return m_summary; }
    std::string PageTitle() const;

    QComboBox* PortBox() const { return m_portBox; }
    QCheckBox* NotBox() const { return m_notBox; }

    void Print();
    void Copy();
    // Excel->: the table into a workbook, with the window's title lines.
    void TransferToExcel();

  private:
    void OnPortChosen();

    SummaryWindowSources m_sources;
    LoadPortSummary m_loadSummary;
    Grid m_summary;
    PortChoice m_port;
    GridView* m_view = nullptr;
    QComboBox* m_portBox = nullptr;
    QCheckBox* m_notBox = nullptr;
};

}  // namespace quaymark
