#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "gui/plans/plan_window_services.h"
#include "plans/bay_entries.h"
#include "plans/bay_grid.h"
#include "plans/bay_plan_page.h"
#include "plans/colour_criteria.h"
#include "plans/colour_table.h"

class QComboBox;
class QPushButton;

namespace quaymark {

class PlanPicture;

// ctBay, "Bay Plan": one bay entry at a time, on deck or in hold, every slot
// drawn as a box with its texts and marks, coloured by a criterion; steps
// through the bays, zooms, describes a right-clicked box, shows the legend,
// prints the shown, all or selected bays and saves them as PDF.
class BayPlanWindow : public QDialog {
    Q_OBJECT

  public:
    struct Controls {
        QComboBox* bay;     // cmbBay
        QComboBox* side;    // cmbDeck
        QComboBox* colour;  // cmbColor
        QComboBox* zoom;    // cmbZoom
        QPushButton* previous;
        QPushButton* next;
        QPushButton* legend;
        QPushButton* print;
        QPushButton* savePdf;
        QPushButton* close;
    };

    // bayFilter: the text of the main grid's Bay filter cell ("(All)" when
    // none); the first entry containing it is shown first.
    BayPlanWindow(PlanWindowServices services, const std::string& bayFilter,
                  QWidget* parent = nullptr);

    const Controls& GetControls() const { return m_controls; }
    PlanPicture& Picture() const { return *m_picture; }
    const std::vector<BayEntry>& Entries() const { return m_entries; }
    const BayPlanLists& Lists() const { return m_lists; }
    const BayGrid& ShownGrid() const { return m_grid; }
    BayPlanView ShownView() const;

    // A right click at this place of the page.
    void DescribeAt(double xTwips, double yTwips, QPoint globalPosition);
    // The buttons' commands.
    void Print();
    void SavePdf();

  protected:
    void done(int result) override;

  private:
    Controls NewControls();
    void LayOut();
    void ReadSettings();
    void SelectFirstEntry(const std::string& bayFilter);
    void FillAndDraw();
    void Draw();
    void ApplyZoom(double zoom);
    PlanPageContext Context(bool screen) const;
    void ShowLegend();

    PlanWindowServices m_services;
    ColourTable m_colours;
    CriterionValues m_values;
    std::vector<BayEntry> m_entries;
    BayPlanLists m_lists;
    BayGrid m_grid;
    double m_zoom = 0.6;
    bool m_busy = true;
    PlanPicture* m_picture;
    Controls m_controls;
};

}  // namespace quaymark
