/*
 * Decodes a size-type code while it is typed and fills read-only boxes from the reference tables.
 * CodeChanged first clears every result box, then fills as many as the typed length allows. The
 * first character gives the length, the second gives the height and width, and the third and
 * fourth together give the type description. A character that its table does not hold leaves only
 * its own boxes empty, and the later characters are still looked up.
 */
#include "gui/utility/iso_types_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

#include "gui/common/code_page_text.h"
#include "gui/utility/upper_case_validator.h"
#include "store/reference_data.h"

namespace quaymark {

namespace {

// With click focus only, Tab skips these boxes and moves between the code entry and Close, while a
// click still lets their text be selected.
QLineEdit* ResultBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

}  // namespace

IsoTypesDialog::IsoTypesDialog(const ReferenceData& reference, QWidget* parent)
    : QDialog(parent),
      m_reference(reference),
      m_code(new QLineEdit(this)),
      m_lengthMm(ResultBox(this, "lengthMmBox")),
      m_lengthFeet(ResultBox(this, "lengthFeetBox")),
      m_heightMm(ResultBox(this, "heightMmBox")),
      m_heightFeet(ResultBox(this, "heightFeetBox")),
      m_widthMm(ResultBox(this, "widthMmBox")),
      m_description(ResultBox(this, "descriptionBox")) {
    setWindowTitle(QStringLiteral("ISO Types"));

    m_code->setObjectName(QStringLiteral("codeEntry"));
    m_code->setValidator(new UpperCaseValidator(m_code));
    // Sized for about five wide letters. No maximum length is set, so more can be typed, but only
    // the first four are used.
    m_code->setFixedWidth(m_code->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")) + 16);

    auto* closeButton = new QPushButton(QStringLiteral("&Close"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Without this, Enter in the code box would press Close and shut the dialog.
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* prompt = new QLabel(
        QStringLiteral("Enter 4 character container code to get container size and description"),
        this);
    prompt->setWordWrap(true);

    auto* codeLabel = new QLabel(QStringLiteral("Code"), this);
    codeLabel->setBuddy(m_code);

    auto* sizes = new QGridLayout;
    sizes->addWidget(codeLabel, 0, 0);
    sizes->addWidget(m_code, 0, 1);
    sizes->addWidget(new QLabel(QStringLiteral("Lenght:"), this), 1, 0);
    sizes->addWidget(m_lengthMm, 1, 1);
    sizes->addWidget(m_lengthFeet, 1, 2);
    sizes->addWidget(new QLabel(QStringLiteral("Height:"), this), 2, 0);
    sizes->addWidget(m_heightMm, 2, 1);
    sizes->addWidget(m_heightFeet, 2, 2);
    sizes->addWidget(new QLabel(QStringLiteral("Width:"), this), 3, 0);
    sizes->addWidget(m_widthMm, 3, 1);
    sizes->addWidget(m_description, 4, 0, 1, 3);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addLayout(sizes);
    layout->addLayout(buttonRow);
    setMinimumWidth(480);

    connect(m_code, &QLineEdit::textChanged, this, &IsoTypesDialog::CodeChanged);
}

void IsoTypesDialog::CodeChanged(const QString& text) {
    // Clearing first means boxes filled for a longer earlier code go blank when characters are
    // deleted.
    for (QLineEdit* box :
         {m_lengthMm, m_lengthFeet, m_heightMm, m_heightFeet, m_widthMm, m_description})
        box->clear();

    const std::string code = ToCodePage(text.toUpper());
    // Nothing typed: the boxes stay empty.
    if (code.empty()) return;

    // A negative entry means the first character is not in the length table.
    if (int entry = m_reference.FindISOLenght(code[0]); entry >= 0) {
        const IsoLengthEntry& length = m_reference.Length(entry);
        m_lengthMm->setText(FromCodePage(length.lengthMm) + QStringLiteral(" mm"));
        m_lengthFeet->setText(FromCodePage(length.lengthFeet) + QStringLiteral("'"));
    }
    // Example "22G1": the first '2' gives the length, the second '2' gives height and width, and
    // "G1" gives the description.
    if (code.size() >= 2) {
        if (int entry = m_reference.FindISOHeight(code[1]); entry >= 0) {
            const IsoHeightEntry& height = m_reference.Height(entry);
            m_heightMm->setText(FromCodePage(height.heightMm) + QStringLiteral(" mm"));
            m_heightFeet->setText(FromCodePage(height.heightFeet) + QStringLiteral("'"));
            m_widthMm->setText(FromCodePage(height.widthMm) + QStringLiteral(" mm"));
        }
    }
    if (code.size() >= 4) {
        // Exactly the third and fourth characters form the type key, and anything after the fourth
        // is ignored.
        if (int entry = m_reference.FindISOTypes(std::string_view(code).substr(2, 2)); entry >= 0)
            m_description->setText(FromCodePage(m_reference.Type(entry).description));
    }
}

}  // namespace quaymark
