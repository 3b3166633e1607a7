#pragma once

#include <QDialog>
#include <QPoint>

#include "plans/legend_list.h"

class QLabel;

namespace quaymark {

// ctLegend, "Legend": what the marks of the plan's cells mean, and which
// value of the criterion has which colour, in a list that scrolls; a click on
// the list closes it.
class LegendWindow : public QDialog {
    Q_OBJECT

  public:
    LegendWindow(const LegendRequest& request, QWidget* parent = nullptr);

    QLabel* Key() const { return m_key; }
    QLabel* List() const { return m_list; }
    QLabel* CountLabel() const { return m_count; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* m_key;
    QLabel* m_list;
    QLabel* m_count;
};

// DrawLegend: the legend, modal, with its top-left corner at topLeft.
void ShowLegendWindow(QWidget* parent, const LegendRequest& request, QPoint topLeft);

}  // namespace quaymark
