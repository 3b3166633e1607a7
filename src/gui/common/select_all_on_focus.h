#pragma once

#include <QObject>

class QLineEdit;

namespace quaymark {

// Selects the whole text of an entry box whenever it gets the focus, also by
// a mouse click (which would otherwise place the caret after the selection).
class SelectAllOnFocus : public QObject {
    Q_OBJECT
  public:
    // Installs itself on entry and is owned by it.
    static void Install(QLineEdit* entry);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit SelectAllOnFocus(QLineEdit* entry);

    QLineEdit* m_entry;
};

}  // namespace quaymark
