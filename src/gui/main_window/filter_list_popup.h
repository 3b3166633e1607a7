#pragma once

#include <QListWidget>

#include <string>
#include <vector>

namespace quaymark {

// lstF: the drop-down list of a column's filter choices, opened under a cell
// of the container grid's filter row. Its entries are sorted alphabetically,
// letters compared without regard to case. Choosing an entry (click, Enter)
// closes it and reports the choice; it also closes when it loses the focus.
class FilterListPopup : public QListWidget {
    Q_OBJECT

  public:
    explicit FilterListPopup(QWidget* parent);

    // Shows choices below cell (global coordinates) with the right edges of
    // list and cell aligned, the entry equal to current selected.
    void Open(const std::vector<std::string>& choices, const std::string& current,
              const QRect& cell, const QSize& size);

  signals:
    // The chosen value, bytes of the code page as the grid holds them.
    void Chosen(const std::string& value);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void Choose(QListWidgetItem* item);
};

}  // namespace quaymark
