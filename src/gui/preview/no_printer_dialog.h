#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace quaymark {

// Asked in place of the printer dialog when the system has no printer: says
// so, and offers the pages of the report as a PDF file, all or a range.
class NoPrinterDialog : public QDialog {
    Q_OBJECT

  public:
    NoPrinterDialog(QWidget* parent, int pageCount);

    int FromPage() const;
    int ToPage() const;

    QLabel* Note() const { return m_note; }
    QSpinBox* FromBox() const { return m_from; }
    QSpinBox* ToBox() const { return m_to; }
    QPushButton* SaveButton() const { return m_save; }
    QPushButton* CancelButton() const { return m_cancel; }

  private:
    QLabel* m_note;
    QSpinBox* m_from;
    QSpinBox* m_to;
    QPushButton* m_save;
    QPushButton* m_cancel;
};

}  // namespace quaymark
