#pragma once

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace quaymark {

class Settings;

// Where a table goes on the worksheet, from 1, and whether it is formatted.
struct TransferStart {
    int row = 6;
    int column = 1;
    bool formatting = true;
};

// frmExcel, "Excel export": the start row and column and the basic
// formatting of a transfer, from and back into [Config] ExcelRow, ExcelCol
// and ExcelFormat. Closing writes the row and column as typed and, unless
// cancelled, the formatting choice.
class TransferStartDialog : public QDialog {
    Q_OBJECT

  public:
    // Without formattingOffered the formatting box is hidden (the table is
    // sent plain whatever it says).
    TransferStartDialog(Settings& settings, bool formattingOffered, QWidget* parent);

    // The choice after "&Start"; nothing after "&Cancel" or closing.
    std::optional<TransferStart> Choice() const;

    QLineEdit* RowBox() const { return m_row; }
    QLineEdit* ColumnBox() const { return m_column; }
    QCheckBox* FormattingBox() const { return m_formatting; }
    QPushButton* StartButton() const { return m_start; }
    QPushButton* CancelButton() const { return m_cancel; }

    void done(int result) override;

  private:
    Settings& m_settings;
    QLineEdit* m_row;
    QLineEdit* m_column;
    QCheckBox* m_formatting;
    QPushButton* m_start;
    QPushButton* m_cancel;
};

// Shows the dialog modally and returns the choice, or nothing when cancelled.
std::optional<TransferStart> AskTransferStart(QWidget* parent, Settings& settings,
                                              bool formattingOffered = true);

}  // namespace quaymark
