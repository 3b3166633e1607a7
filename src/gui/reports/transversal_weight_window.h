#pragma once

#include <QDialog>

#include <array>

#include "grid/grid.h"
#include "gui/common/report_window_parts.h"
#include "gui/reports/summary_window_sources.h"
#include "statistics/transversal_weights.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace quaymark {

class GridView;

// csStatWeight: the cargo weight by bay and row, the port and starboard
// moments it gives, and the list it would cause for GM 0.1 to 2.0 with the
// user's ballast, fuel and light ship; for every port, one port of discharge
// or all but one. Keeps the three figures in the settings.
class TransversalWeightWindow : public QDialog, public ReportButtonRow {
    Q_OBJECT

  public:
    explicit TransversalWeightWindow(SummaryWindowSources sources, QWidget* parent = nullptr);
    ~TransversalWeightWindow() override;

    const Grid& Weights() const { return m_weights; }
    const Grid& Moments() const { return m_moments; }
    const Grid& List() const { return m_list; }
    const HeelingResult& Heeling() const { return m_heeling; }

    QComboBox* PortBox() const { return m_portBox; }
    QCheckBox* NotBox() const { return m_notBox; }
    QCheckBox* WeightsBox() const { return m_weightsBox; }
    // Cargo, Ballast, Fuel, Light Ship, Displacement.
    QLineEdit* Figure(int i) const { return m_figures[static_cast<std::size_t>(i)]; }
    QLabel* SideLabel() const { return m_side; }

    void Print();
    void Copy();
    // Excel->: the table into a workbook, with the window's title lines.
    void TransferToExcel();

  protected:
    void done(int result) override;

  private:
    void CreateControls();
    QWidget* NewMomentsPanel();
    void OnPortChosen();
    void ComputeMoments();
    void ComputeList();
    void ShowWeights(bool weights);

    SummaryWindowSources m_sources;
    TransversalWeights m_transversal;
    Grid m_weights;
    Grid m_moments;
    Grid m_list;
    HeelingResult m_heeling;
    PortChoice m_port;

    QStackedWidget* m_views = nullptr;
    GridView* m_weightsView = nullptr;
    GridView* m_momentsView = nullptr;
    GridView* m_listView = nullptr;
    QComboBox* m_portBox = nullptr;
    QCheckBox* m_notBox = nullptr;
    QCheckBox* m_weightsBox = nullptr;
    std::array<QLineEdit*, 5> m_figures{};
    QLabel* m_side = nullptr;
};

}  // namespace quaymark
