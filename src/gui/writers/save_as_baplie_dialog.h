#pragma once

#include <QDialog>

#include "writers/baplie_writer.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;

namespace quaymark {

class CargoStore;

// Picks the BAPLIE version to write the loaded plan in and lists, for the
// version picked, what it cannot carry, before anything is written.
class SaveAsBaplieDialog : public QDialog {
    Q_OBJECT

  public:
    SaveAsBaplieDialog(const CargoStore& store, QWidget* parent);

    BaplieWriteOptions Options() const;
    // The plan written with the options shown, as the dialog last wrote it.
    const WrittenBaplie& Written() const { return m_written; }

  private:
    void Rewrite();

    const CargoStore& m_store;
    WrittenBaplie m_written;
    QRadioButton* m_version31 = nullptr;
    QRadioButton* m_version22 = nullptr;
    QCheckBox* m_serviceAdvice = nullptr;
    QCheckBox* m_lineBreaks = nullptr;
    QLabel* m_summary = nullptr;
    QPlainTextEdit* m_notCarried = nullptr;
};

}  // namespace quaymark
