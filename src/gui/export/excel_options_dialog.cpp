/*
 * Edits one export scenario's workbook settings in a modal dialog. The constructor copies the
 * scenario's Excel options and fills the boxes from them. The output and template paths change
 * only through Browse or Clear, while the header numbers are typed. After the dialog is accepted,
 * OutputFile and Options read the boxes back. Options starts from the copy, so settings the dialog
 * does not show pass through unchanged.
 */
#include "gui/export/excel_options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "export/scenario_grid.h"
#include "gui/common/code_page_text.h"
#include "gui/common/file_dialogs.h"
#include "gui/common/select_all_on_focus.h"
#include "platform/numbers.h"
#include "platform/text_helpers.h"

namespace quaymark {

namespace {

// Each filter is a list of caption|pattern pairs handed to FileDialogs: workbooks or any file for
// the output, templates or workbooks for the template.
constexpr std::string_view kWorkbookFilter =
    "Microsoft Excel Workbook (*.Xlsx)|*.Xlsx|All Files (*.*)|*.*";
constexpr std::string_view kTemplateFilter =
    "Microsoft Excel Template (*.Xltx)|*.Xltx|Microsoft Excel Workbook (*.Xlsx)|*.Xlsx";

// Clear empties its box directly; with autoDefault off it never becomes the default on focus, so
// Enter stays with Ok.
QPushButton* ClearButtonFor(QLineEdit* box, QWidget* parent) {
    auto* clear = new QPushButton(QStringLiteral("Clear"), parent);
    clear->setAutoDefault(false);
    QObject::connect(clear, &QPushButton::clicked, box, &QLineEdit::clear);
    return clear;
}

// A typed header number goes through LeadingNumber on the code-page text and is narrowed to int.
int WholeNumber(const QLineEdit* box) {
    return static_cast<int>(LeadingNumber(ToCodePage(box->text())));
}

}  // namespace

ExcelOptionsDialog::ExcelOptionsDialog(const ExportScenario& scenario,
                                       const std::string& excelVersion, FileDialogs& files,
                                       QWidget* parent)
    : QDialog(parent),
      m_options(scenario.excel),
      m_files(files),
      m_output(new QLineEdit(FromCodePage(scenario.outputFile), this)),
      m_template(new QLineEdit(FromCodePage(scenario.excel.templatePath), this)),
      m_headerRow(new QLineEdit(QString::number(scenario.excel.headerRow), this)),
      m_headerColumn(new QLineEdit(QString::number(scenario.excel.headerColumn), this)),
      m_rows(new QComboBox(this)),
      m_browseOutput(new QPushButton(QStringLiteral("Browse"), this)),
      m_browseTemplate(new QPushButton(QStringLiteral("Browse"), this)),
      m_ok(new QPushButton(QStringLiteral("&Ok"), this)) {
    setWindowTitle(QStringLiteral("Excel export options"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Read-only, so a path comes only from Browse or Clear.
    m_output->setReadOnly(true);
    m_template->setReadOnly(true);
    m_output->setMinimumWidth(m_output->fontMetrics().averageCharWidth() * 50);
    for (QLineEdit* box : {m_headerRow, m_headerColumn}) SelectAllOnFocus::Install(box);
    // Caption i belongs to flag i of the scenario's options; OptionBox and Options use the same
    // index.
    const char* captions[] = {"Copy Formating from first", "Open E&xcel after completion",
                              "&Fill header row values"};
    for (std::size_t i = 0; i < m_flags.size(); ++i) {
        m_flags[i] = new QCheckBox(QString::fromLatin1(captions[i]), this);
        m_flags[i]->setChecked(scenario.excel.flags[i] != 0);
    }
    // The items show 1 to 7, but the index 0 to 6 is what gets stored: rowsUntilEnd 2 shows "3",
    // and 9 is clamped to 6, showing "7".
    for (int i = 1; i <= 7; ++i) m_rows->addItem(QString::number(i));
    m_rows->setCurrentIndex(std::clamp<int>(scenario.excel.rowsUntilEnd, 0, 6));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    // Only Ok is the default, so Enter accepts the dialog instead of pressing Browse or Cancel.
    m_ok->setDefault(true);
    for (QPushButton* button : {m_browseOutput, m_browseTemplate, cancel})
        button->setAutoDefault(false);
    connect(m_browseOutput, &QPushButton::clicked, this, &ExcelOptionsDialog::BrowseOutput);
    connect(m_browseTemplate, &QPushButton::clicked, this, &ExcelOptionsDialog::BrowseTemplate);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Output file"), this), 0, 0);
    grid->addWidget(m_output, 0, 1);
    grid->addWidget(m_browseOutput, 0, 2);
    grid->addWidget(ClearButtonFor(m_output, this), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Template path/name"), this), 1, 0);
    grid->addWidget(m_template, 1, 1);
    grid->addWidget(m_browseTemplate, 1, 2);
    grid->addWidget(ClearButtonFor(m_template, this), 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Header row"), this), 2, 0);
    grid->addWidget(m_headerRow, 2, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Header column"), this), 3, 0);
    grid->addWidget(m_headerColumn, 3, 1, Qt::AlignLeft);
    auto* copyRow = new QHBoxLayout;
    copyRow->addWidget(m_flags[0]);
    copyRow->addWidget(m_rows);
    copyRow->addWidget(new QLabel(QStringLiteral("rows until end of list"), this));
    copyRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(FromCodePage("Excel version: " + excelVersion), this));
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(copyRow);
    layout->addWidget(m_flags[1]);
    layout->addWidget(m_flags[2]);
    layout->addLayout(buttons);
}

// The box's text, back in the code page; it is empty after Clear.
std::string ExcelOptionsDialog::OutputFile() const { return ToCodePage(m_output->text()); }

// Starts from the m_options copy, so fields the dialog does not show survive. The template and
// flags come from the boxes, and ChosenExcelOptions gets the typed header row and column and the
// list's index.
ExcelOptions ExcelOptionsDialog::Options() const {
    ExcelOptions options = m_options;
    options.templatePath = ToCodePage(m_template->text());
    for (std::size_t i = 0; i < m_flags.size(); ++i) options.flags[i] = m_flags[i]->isChecked();
    return ChosenExcelOptions(options, WholeNumber(m_headerRow), WholeNumber(m_headerColumn),
                              m_rows->currentIndex());
}

void ExcelOptionsDialog::BrowseOutput() {
    const std::string current = ToCodePage(m_output->text());
    // The true flag and the workbook filter set this apart from BrowseTemplate. The current path
    // is split so the dialog starts in its folder with its name.
    const std::string chosen =
        m_files.GetFileName(this, true, kWorkbookFilter, std::string(FolderPart(current)),
                            std::string(FileNamePart(current)));
    // An empty answer leaves the box as it was.
    if (!chosen.empty()) m_output->setText(FromCodePage(chosen));
}

void ExcelOptionsDialog::BrowseTemplate() {
    const std::string current = ToCodePage(m_template->text());
    const std::string chosen =
        m_files.GetFileName(this, false, kTemplateFilter, std::string(FolderPart(current)),
                            std::string(FileNamePart(current)));
    if (!chosen.empty()) m_template->setText(FromCodePage(chosen));
}

}  // namespace quaymark
