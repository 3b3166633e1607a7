/*
 * Builds the modal "Excel export" dialog on top of the settings store. The constructor fills the
 * row box, the column box and the formatting box from Config, and done() writes them back on every
 * close. Choice() turns the typed text into a TransferStart only when the dialog was accepted.
 * AskTransferStart keeps the needed order: construct, exec, then Choice, which reads the result
 * that done() has set.
 */
#include "gui/export/transfer_start_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "export/scenario_grid.h"
#include "export/xlsx_writer.h"
#include "gui/common/code_page_text.h"
#include "gui/common/select_all_on_focus.h"
#include "platform/numbers.h"
#include "platform/settings.h"

namespace quaymark {

TransferStartDialog::TransferStartDialog(Settings& settings, bool formattingOffered,
                                         QWidget* parent)
    : QDialog(parent),
      m_settings(settings),
      m_row(new QLineEdit(this)),
      m_column(new QLineEdit(this)),
      m_formatting(new QCheckBox(QStringLiteral("&Apply basic formating"), this)),
      m_start(new QPushButton(QStringLiteral("&Start"), this)),
      m_cancel(new QPushButton(QStringLiteral("&Cancel"), this)) {
    setWindowTitle(QStringLiteral("Excel export"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The cast to long long drops any fraction of the stored number, so the boxes always open with
    // a whole number.
    const auto whole = [](const std::string& text) {
        return QString::number(static_cast<long long>(LeadingNumber(text)));
    };
    m_row->setText(whole(settings.ReadSetting("Config", "ExcelRow", "6", 255)));
    m_column->setText(whole(settings.ReadSetting("Config", "ExcelCol", "1", 255)));
    const std::string format = settings.ReadSetting("Config", "ExcelFormat", "1", 255);
    // Any stored value except exactly "0" checks the box.
    m_formatting->setChecked(format != "0");
    m_formatting->setVisible(formattingOffered);
    for (QLineEdit* box : {m_row, m_column}) SelectAllOnFocus::Install(box);
    m_row->setObjectName(QStringLiteral("inpRow"));
    m_column->setObjectName(QStringLiteral("inpCol"));

    m_start->setDefault(true);
    connect(m_start, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Start filling from row"), m_row);
    form->addRow(QStringLiteral("Start filling from column"), m_column);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_formatting);
    layout->addWidget(new QLabel(
        QStringLiteral(
            "Use numerical values for start row/column. Default is  row = 6, column = 1"),
        this));
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<TransferStart> TransferStartDialog::Choice() const {
    if (result() != QDialog::Accepted) return std::nullopt;
    TransferStart start;
    // Each index is read from the typed text against its own sheet limit: rows against
    // kSheetMaxRows, columns against kSheetMaxColumns.
    start.row = TypedStartIndex(ToCodePage(m_row->text()), kSheetMaxRows);
    start.column = TypedStartIndex(ToCodePage(m_column->text()), kSheetMaxColumns);
    // A hidden box never turns formatting on, whatever state it was loaded with.
    start.formatting = m_formatting->isChecked() && !m_formatting->isHidden();
    return start;
}

void TransferStartDialog::done(int result) {
    const bool cancelled = result != QDialog::Accepted;
    // The raw typed text is stored without checking, so the next opening passes it through
    // LeadingNumber in the constructor again.
    m_settings.Edit([&](SettingsEditor& editor) {
        editor.Write("Config", "ExcelRow", ToCodePage(m_row->text()));
        editor.Write("Config", "ExcelCol", ToCodePage(m_column->text()));
        if (!cancelled)
            editor.Write("Config", "ExcelFormat", m_formatting->isChecked() ? "1" : "0");
    });
    // The base done() is called after saving, and it sets the result that Choice() tests.
    QDialog::done(result);
}

std::optional<TransferStart> AskTransferStart(QWidget* parent, Settings& settings,
                                              bool formattingOffered) {
    TransferStartDialog dialog(settings, formattingOffered, parent);
    dialog.exec();
    // Choice is read only after exec has returned, when the result is final.
    return dialog.Choice();
}

}  // namespace quaymark
