#pragma once

#include <QDialog>

#include <array>

#include "grid/grid.h"
#include "gui/common/report_window_parts.h"
#include "gui/reports/summary_window_sources.h"
#include "reports/imdg_summary.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace quaymark {

class GridView;

// csIMDGsum: the dangerous goods of the loaded plan counted by IMDG class, on
// deck and in the hold, for every port, one port of discharge or all ports
// but one; with the buttons Print, Copy and Close.
class ImdgSummaryWindow : public QDialog, public ReportButtonRow {
    Q_OBJECT

  public:
    explicit ImdgSummaryWindow(SummaryWindowSources sources, QWidget* parent = nullptr);
    ~ImdgSummaryWindow() override;

    const Grid& Summary() const { return m_summary; }
    const ImdgSummaryCounts& Counts() const { return m_counts; }
    // The title of the printed page for the present choice.
    std::string PageTitle() const;

    GridView* SummaryView() const { return m_view; }
    QComboBox* PortBox() const { return m_portBox; }
    QCheckBox* NotBox() const { return m_notBox; }

    // The buttons' commands.
    void Print();
    void Copy();
    void TransferToExcel();

  private:
    void CreateControls();
    void Refresh();
    void OnPortChosen();

    SummaryWindowSources m_sources;
    Grid m_summary;
    PortChoice m_port;
    ImdgSummaryCounts m_counts;
    // The unknown-class warning is given once while the window is open.
    bool m_warnedOfUnknownClass = false;

    GridView* m_view = nullptr;
    QLabel* m_portLabel = nullptr;
    QComboBox* m_portBox = nullptr;
    QCheckBox* m_notBox = nullptr;
    // cmdM: Print, Copy, Excel->, Close.
};

}  // namespace quaymark
