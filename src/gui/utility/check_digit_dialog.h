#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace quaymark {

// Utility > Check digit calculation: the ISO 6346 check digit of the
// container number being typed.
class CheckDigitDialog : public QDialog {
    Q_OBJECT
  public:
    explicit CheckDigitDialog(QWidget* parent = nullptr);

  private:
    void EntryChanged();

    QLineEdit* m_entry;
    QLabel* m_result;
    QLabel* m_warning;
};

}  // namespace quaymark
