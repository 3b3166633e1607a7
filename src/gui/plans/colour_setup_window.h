#pragma once

#include <QDialog>
#include <QImage>

#include "gui/plans/plan_window_services.h"
#include "plans/colour_table.h"

class QLabel;
class QPushButton;

namespace quaymark {

// ctColor, "Color Set up": the forty colours of the bay plans with their
// patterns, picked from a palette or the colour dialog and stored in the
// configuration file on "&Save".
class ColourSetupWindow : public QDialog {
    Q_OBJECT

  public:
    struct Controls {
        QLabel* swatches;
        QLabel* patterns;
        QLabel* palette;
        QLabel* sample;
        QPushButton* moreColours;
        QPushButton* defaults;
        QPushButton* save;
        QPushButton* cancel;
    };

    ColourSetupWindow(PlanWindowServices services, QWidget* parent = nullptr);

    const Controls& GetControls() const { return m_controls; }
    const ColourTable& Table() const { return m_table; }
    int SelectedEntry() const { return m_entry; }
    FillStyle SelectedPattern() const { return m_pattern; }

    // Clicks on the pictures, in their twips.
    void ClickSwatch(double x, double y);
    void ClickPattern(double x, double y);
    // The palette colour under a pixel becomes the selected entry's colour.
    void ClickPalette(QPoint pixel);
    void MoreColours();
    void Defaults();
    void Save();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Controls NewControls();
    void LayOut();
    void DrawSwatches();
    void DrawPatterns();
    void SetEntry(const ColourEntry& entry);

    PlanWindowServices m_services;
    ColourTable m_table;
    int m_entry = 0;
    FillStyle m_pattern = FillStyle::Solid;
    QImage m_palette;
    Controls m_controls;
};

}  // namespace quaymark
