#pragma once

#include <QDialog>

#include <array>

#include "gui/common/report_window_parts.h"
#include "reports/report_state.h"
#include "session/list_report.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace quaymark {

class ContainerGrid;
class GridView;
class MessageBoxes;
class PagedReport;
struct Workspace;

// What the list window reads its lists from and talks through.
struct ListWindowSources {
    Workspace& workspace;
    // The main window's container grid (the container list and the data
    // sheet's container) and port summary grid (the cargo summary).
    const ContainerGrid& containers;
    const Grid& portSummary;
    MessageBoxes& boxes;
    // Without one, Print stays disabled.
    ReportPreviewOpener preview;
};

// frReports1: one list of the Reports menu in a grid, with the boxes that
// refill it (discharge port, Not, reefer status) and the buttons Print, Copy
// and Close. A header click re-sorts the lists that sort and renames them.
class ListWindow : public QDialog, public ReportButtonRow {
    Q_OBJECT

  public:
    ListWindow(ListWindowSources sources, ReportKind kind, QWidget* parent = nullptr);
    ~ListWindow() override;

    ReportKind Kind() const { return m_options.kind; }
    const ListReport& Report() const { return m_report; }
    const ListReportOptions& Options() const { return m_options; }

    GridView* ListView() const { return m_view; }
    QComboBox* PortBox() const { return m_portBox; }
    QCheckBox* NotBox() const { return m_notBox; }
    QComboBox* StatusBox() const { return m_statusBox; }

    // The buttons' commands.
    void Print();
    void Copy();
    void TransferToExcel();

  private:
    void CreateControls();
    // The boxes and labels that the kind of list uses, the others hidden.
    void ShowControlsOfKind();
    void Refill();
    void ShowTitles();
    void OnHeaderClicked(int col);
    void OnPortChosen();
    void OnNotToggled(bool checked);
    void OnStatusChosen(int index);

    ListWindowSources m_sources;
    ListReportOptions m_options;
    ListReport m_report;

    GridView* m_view = nullptr;
    QComboBox* m_portBox = nullptr;
    QCheckBox* m_notBox = nullptr;
    QComboBox* m_statusBox = nullptr;
    // Label1(0) "Status", Label1(1) "Discharge port" (the legend on the stack
    // weight summary), Label1(2) and Label1(3) the stack limits, hidden.
    std::array<QLabel*, 4> m_labels{};
    // cmdM: Print, Copy, Excel->, Close.
};

// Reports menu: the list of kind in its window, shown modally. A list that
// cannot be shown (no container chosen for the data sheet) warns instead; the
// stack weight summary warns first of the containers it leaves out.
void OpenListWindow(QWidget* parent, ListWindowSources sources, ReportKind kind);

}  // namespace quaymark
