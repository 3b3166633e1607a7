#pragma once

#include <QDialog>
#include <vector>

#include "plans/bay_entries.h"
#include "plans/bay_plan_page.h"

class QListWidget;
class QRadioButton;

namespace quaymark {

// What the bay print dialog chose: the entries (places in the bay list) and
// the sides of each.
struct BayPrintChoice {
    std::vector<int> entries;
    BaySides sides = BaySides::Both;
};

// "Print Bay Plan": the shown item, all bays or the selected ones, and for
// more than the shown item deck and holds, deck only or hold only.
class BayPrintDialog : public QDialog {
    Q_OBJECT

  public:
    struct Controls {
        QRadioButton* current;
        QRadioButton* all;
        QRadioButton* selected;
        QListWidget* bays;
        QRadioButton* both;
        QRadioButton* deckOnly;
        QRadioButton* holdOnly;
    };

    BayPrintDialog(const std::vector<BayEntry>& entries, QWidget* parent = nullptr);

    const Controls& GetControls() const { return m_controls; }
    // The choice for the shown entry and side.
    BayPrintChoice Choice(int shownEntry, BaySide shownSide) const;

  private:
    void EnableChoices();

    Controls m_controls;
};

}  // namespace quaymark
