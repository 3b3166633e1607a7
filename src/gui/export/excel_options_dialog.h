#pragma once

#include <QDialog>

#include <array>
#include <string>

#include "export/export_scenario.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace quaymark {

class FileDialogs;

// ctExOpt, "Excel export options": the output workbook, the template, where
// the header row goes, the formatting and hand-over choices of one scenario.
class ExcelOptionsDialog : public QDialog {
    Q_OBJECT

  public:
    ExcelOptionsDialog(const ExportScenario& scenario, const std::string& excelVersion,
                       FileDialogs& files, QWidget* parent);

    // After "&Ok": what the scenario keeps.
    std::string OutputFile() const;
    ExcelOptions Options() const;

    QLineEdit* OutputBox() const { return m_output; }
    QLineEdit* TemplateBox() const { return m_template; }
    QLineEdit* HeaderRowBox() const { return m_headerRow; }
    QLineEdit* HeaderColumnBox() const { return m_headerColumn; }
    QCheckBox* OptionBox(int flag) const { return m_flags[static_cast<std::size_t>(flag)]; }
    QComboBox* RowsList() const { return m_rows; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* BrowseOutputButton() const { return m_browseOutput; }
    QPushButton* BrowseTemplateButton() const { return m_browseTemplate; }

  private:
    void BrowseOutput();
    void BrowseTemplate();

    ExcelOptions m_options;
    FileDialogs& m_files;
    QLineEdit* m_output;
    QLineEdit* m_template;
    QLineEdit* m_headerRow;
    QLineEdit* m_headerColumn;
    std::array<QCheckBox*, 3> m_flags{};
    QComboBox* m_rows;
    QPushButton* m_browseOutput;
    QPushButton* m_browseTemplate;
    QPushButton* m_ok;
};

}  // namespace quaymark
