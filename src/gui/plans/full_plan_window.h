#pragma once

#include <QDialog>

#include "gui/plans/plan_window_services.h"
#include "plans/colour_criteria.h"
#include "plans/colour_table.h"
#include "plans/full_plan_layout.h"
#include "plans/full_plan_page.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace quaymark {

class PlanPicture;

// ctFull, "Full Bay Plan": every bay, fifteen entries to a page, one square
// per container with its key letter and symbols; pages, colours, grid, zoom,
// legend, the page saved as a bitmap, printing and saving as PDF.
class FullPlanWindow : public QDialog {
    Q_OBJECT

  public:
    struct Controls {
        QPushButton* previous;
        QPushButton* next;
        QLabel* pageLabel;
        QComboBox* colour;  // cmbColor
        QCheckBox* useColours;
        QCheckBox* grid;
        QComboBox* zoom;
        QPushButton* legend;
        QPushButton* save;
        QPushButton* print;
        QPushButton* savePdf;
        QPushButton* close;
    };

    FullPlanWindow(PlanWindowServices services, QWidget* parent = nullptr);

    const Controls& GetControls() const { return m_controls; }
    PlanPicture& Picture() const { return *m_picture; }
    const FullPlanLayout& Layout() const { return m_layout; }
    int CurrentPage() const { return m_page; }

    void ShowPage(int page);
    // The buttons' commands.
    void SaveBitmap();
    void Print();
    void SavePdf();

  protected:
    void done(int result) override;

  private:
    Controls NewControls();
    void LayOut();
    void ReadSettings();
    void Draw();
    void ApplyZoom(double zoom);
    FullPlanLook Look() const;
    PlanPageContext Context(bool screen) const;

    PlanWindowServices m_services;
    ColourTable m_colours;
    CriterionValues m_values;
    FullPlanLayout m_layout;
    int m_page = 1;
    double m_zoom = 0.6;
    bool m_busy = true;
    PlanPicture* m_picture;
    Controls m_controls;
};

}  // namespace quaymark
