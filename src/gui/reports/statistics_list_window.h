#pragma once

#include <QDialog>

#include <array>
#include <string>

#include "grid/grid.h"
#include "gui/common/report_window_parts.h"
#include "gui/reports/list_window.h"
#include "gui/reports/summary_window_sources.h"
#include "reports/report_state.h"

class QHBoxLayout;
class QPushButton;

namespace quaymark {

class GridView;
class MessageBoxes;
struct Workspace;

// The OOG summary and the container remarks read and talk through what every
// summary window does.
using StatisticsListSources = SummaryWindowSources;

// The frame the OOG summary and the container remarks share: the grid
// grdStat over a row of the window's own controls and the buttons Print,
// Copy, Excel-> and Close, in a fixed
// window centred on its parent. Print hands the statistics preview the
// grid's pages under the window's title.
class StatisticsListWindow : public QDialog, public ReportButtonRow {
    Q_OBJECT

  public:
    ~StatisticsListWindow() override;

    ReportKind Kind() const { return m_kind; }
    const Grid& List() const { return m_list; }
    GridView* ListView() const { return m_view; }

    // The title the pages print.
    virtual std::string PrintTitle() const = 0;
    // The title line above the table in a workbook; the print title unless
    // the window has its own.
    virtual std::string TransferTitle() const { return PrintTitle(); }

    // The buttons' commands.
    void Print();
    void Copy();
    void TransferToExcel();

  protected:
    StatisticsListWindow(StatisticsListSources sources, ReportKind kind, QWidget* parent);

    const Workspace& Plan() const { return m_sources.workspace; }
    Grid& ListGrid() { return m_list; }
    // Puts one of the window's own controls under the grid, after those
    // added before and left of the buttons.
    void AddControl(QWidget* control);

  private:
    void CreateControls();
    void CentreOnParent();

    StatisticsListSources m_sources;
    ReportKind m_kind;
    Grid m_list;
    GridView* m_view = nullptr;
    QHBoxLayout* m_controlRow = nullptr;
    int m_controlCount = 0;
};

}  // namespace quaymark
