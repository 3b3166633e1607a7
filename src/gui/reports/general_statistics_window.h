#pragma once

#include <QDialog>

#include <array>

#include "grid/grid.h"
#include "gui/common/report_window_parts.h"
#include "gui/reports/summary_window_sources.h"
#include "statistics/general_statistics.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QStackedWidget;

namespace quaymark {

class GridView;

// csGenStat: the cargo by port of loading and port of discharge, in tonnes,
// units or TEU, for the containers chosen by length or kind, full and/or
// empty, operator and owner; and the tonnage sheet. Reads its choices from
// the settings when it opens and writes them back when it closes.
class GeneralStatisticsWindow : public QDialog, public ReportButtonRow {
    Q_OBJECT

  public:
    // tonnage: open on the tonnage sheet instead of the saved display.
    GeneralStatisticsWindow(SummaryWindowSources sources, bool tonnage, QWidget* parent = nullptr);
    ~GeneralStatisticsWindow() override;

    const Grid& General() const { return m_general; }
    const Grid& Tonnage() const { return m_tonnage; }
    StatCriteria Criteria() const;
    bool ShowsTonnageSheet() const;
    // The print title for the present choices.
    std::string PageTitle() const;

    QRadioButton* DisplayButton(StatDisplay display) const {
        return m_display[static_cast<std::size_t>(display)];
    }
    QRadioButton* SelectionButton(StatSelection selection) const {
        return m_selection[static_cast<std::size_t>(selection)];
    }
    QCheckBox* FullBox() const { return m_full; }
    QCheckBox* EmptyBox() const { return m_empty; }
    QCheckBox* LiveBox() const { return m_live; }
    QCheckBox* DryBox() const { return m_dry; }
    QComboBox* OperatorBox() const { return m_operator; }
    QComboBox* OwnerBox() const { return m_owner; }

    void Print();
    void Copy();
    // Excel->: the table into a workbook, with the window's title lines.
    void TransferToExcel();

  protected:
    void done(int result) override;

  private:
    void CreateControls();
    void ReadChoices();
    void WriteChoices();
    void OnOwnerOrOperator();
    void RefreshGeneral();
    void SwitchView();

    SummaryWindowSources m_sources;
    GeneralStatistics m_statistics;
    Grid m_general;
    Grid m_tonnage;
    // Set while the window is being prepared: the controls' events wait.
    bool m_preparing = true;

    GridView* m_generalView = nullptr;
    GridView* m_tonnageView = nullptr;
    QStackedWidget* m_views = nullptr;
    std::array<QRadioButton*, 4> m_display{};
    std::array<QRadioButton*, 7> m_selection{};
    QCheckBox* m_full = nullptr;
    QCheckBox* m_empty = nullptr;
    QCheckBox* m_live = nullptr;
    QCheckBox* m_dry = nullptr;
    QComboBox* m_operator = nullptr;
    QComboBox* m_owner = nullptr;
    // cmdM: Print, Copy, Excel->, Close.
};

}  // namespace quaymark
