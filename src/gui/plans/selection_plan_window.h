#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "gui/plans/plan_window_services.h"
#include "plans/colour_criteria.h"
#include "plans/colour_table.h"
#include "plans/selection_lists.h"
#include "plans/selection_plan_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace quaymark {

class PlanPicture;

// ptBay, "Bay Plan" of the Reports menu: deck and hold of a bay entry on one
// page over the rows and tiers the cargo uses, the main window's selection in
// one colour and the rest in another, printed as it is shown.
class SelectionPlanWindow : public QDialog {
    Q_OBJECT

  public:
    struct Controls {
        QComboBox* bay;  // cmbBay
        QPushButton* previous;
        QPushButton* next;
        QLabel* pages;  // lblLeg
        QCheckBox* applyFilter;
        QCheckBox* grid;
        // "G", "S", "N": grid, selected and not-selected colours.
        std::array<QLabel*, 3> colours;
        QComboBox* zoom;
        QPushButton* print;
        QPushButton* savePdf;
        QPushButton* close;
    };

    // filtered: the main grid shows fewer rows than the plan has containers;
    // filterCaption: its FilterCaption.
    SelectionPlanWindow(PlanWindowServices services, bool filtered, std::string filterCaption,
                        QWidget* parent = nullptr);

    const Controls& GetControls() const { return m_controls; }
    PlanPicture& Picture() const { return *m_picture; }
    const SelectionColours& Colours() const { return m_look.colours; }
    // The entries the selector offers, as places in the bay list.
    const std::vector<int>& Offered() const { return m_offered; }
    const std::vector<BayEntry>& Entries() const { return m_entries; }

    // A click on colour label k (0 grid, 1 selected, 2 not selected): left
    // picks a colour, right restores the default.
    void ClickColour(int k, bool right);
    void Print();
    void SavePdf();

  protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Controls NewControls();
    void LayOut();
    void ReadSettings();
    void BuildSelector();
    void Draw();
    void PaintColourLabels();
    void ApplyZoom(double zoom);
    PlanPageContext Context(bool screen) const;
    BgrColor& ColourOf(int k);

    PlanWindowServices m_services;
    ColourTable m_colours;
    CriterionValues m_values;
    SelectionLists m_lists;
    std::vector<BayEntry> m_entries;
    std::vector<int> m_offered;
    SelectionLook m_look;
    double m_zoom = 0.6;
    bool m_busy = true;
    PlanPicture* m_picture;
    Controls m_controls;
};

}  // namespace quaymark
