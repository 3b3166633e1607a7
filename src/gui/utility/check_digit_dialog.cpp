/*
 * Shows the check digit of a container number while it is typed. Each text change runs
 * EntryChanged. Once exactly four characters are present, it tests the fourth as an equipment
 * category letter: if it passes, the red warning is hidden; if not, the warning is shown and the
 * entry is cut back to three characters. The result label shows "#" until exactly ten characters
 * are present, then shows the digit CheckDigit computes from the code-page bytes.
 */
#include "gui/utility/check_digit_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/code_page_text.h"
#include "gui/common/select_all_on_focus.h"
#include "gui/utility/upper_case_validator.h"
#include "store/reference_data.h"

namespace quaymark {

namespace {

// The entry accepts at most this many characters, and only at exactly this length is a check digit
// computed.
constexpr int kContainerIdLength = 10;
// Only when the text has exactly this length is its fourth character tested as the category
// letter.
constexpr int kOwnerCodeLength = 4;

}  // namespace

CheckDigitDialog::CheckDigitDialog(QWidget* parent)
    : QDialog(parent),
      m_entry(new QLineEdit(this)),
      m_result(new QLabel(QStringLiteral("#"), this)),
      m_warning(new QLabel(QStringLiteral("Fourth letter must be U, J or Z"), this)) {
    setWindowTitle(QStringLiteral("Container check digit"));

    m_entry->setObjectName(QStringLiteral("containerIdEntry"));
    m_entry->setMaxLength(kContainerIdLength);
    m_entry->setValidator(new UpperCaseValidator(m_entry));
    // Room for ten of the widest letters and digits, plus some space for the frame.
    m_entry->setMinimumWidth(
        m_entry->fontMetrics().horizontalAdvance(QStringLiteral("WWWW000000")) + 16);
    SelectAllOnFocus::Install(m_entry);

    m_result->setObjectName(QStringLiteral("checkDigitLabel"));
    QFont resultFont = m_result->font();
    resultFont.setBold(true);
    resultFont.setPointSizeF(resultFont.pointSizeF() * 1.5);
    m_result->setFont(resultFont);
    // Keeps room for two characters, so the row does not shift between "#" and a digit.
    m_result->setMinimumWidth(m_result->fontMetrics().horizontalAdvance(QStringLiteral("00")));
    m_result->setAlignment(Qt::AlignCenter);

    m_warning->setObjectName(QStringLiteral("categoryWarning"));
    m_warning->setStyleSheet(QStringLiteral("color: #c00000;"));
    QSizePolicy keepPlace = m_warning->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);  // the dialog does not jump when it shows
    m_warning->setSizePolicy(keepPlace);
    // Stays hidden until a bad fourth letter is typed.
    m_warning->hide();

    auto* closeButton = new QPushButton(QStringLiteral("&Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Enter in the entry box must not close the dialog; Escape does (reject).
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(m_entry);
    entryRow->addWidget(new QLabel(QStringLiteral("->"), this));
    entryRow->addWidget(m_result);
    entryRow->addStretch();

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(new QLabel(QStringLiteral("Standard: DIN EN ISO 6346"), this));
    buttonRow->addStretch();
    buttonRow->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Enter container ID to get check digit"), this));
    layout->addLayout(entryRow);
    layout->addWidget(new QLabel(QStringLiteral("do not use space after letters"), this));
    layout->addWidget(m_warning);
    layout->addLayout(buttonRow);
    // The dialog takes the size its contents need and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_entry, &QLineEdit::textChanged, this, &CheckDigitDialog::EntryChanged);
}

void CheckDigitDialog::EntryChanged() {
    const QString text = m_entry->text();
    // This runs only at exactly four characters. Pasting a longer text skips the test, and so does
    // deleting back to three. Example: "ABCX" with X not a category letter shows the warning and
    // leaves "ABC".
    if (text.size() == kOwnerCodeLength) {
        if (IsEquipmentCategoryLetter(text.at(3).toLatin1())) {
            QSizePolicy keepPlace = m_warning->sizePolicy();
            keepPlace.setRetainSizeWhenHidden(true);  // the dialog does not jump when it shows
            m_warning->setSizePolicy(keepPlace);
            m_warning->hide();
        } else {
            m_warning->show();
            // Changes the text again; the nested call sets the result for it.
            m_entry->setText(text.left(3));
            m_entry->setCursorPosition(3);
            return;
        }
    }
    // Any length but ten shows "#", including the three characters left after a cut.
    m_result->setText(text.size() == kContainerIdLength ? FromCodePage(CheckDigit(ToCodePage(text)))
                                                        : QStringLiteral("#"));
}

}  // namespace quaymark
