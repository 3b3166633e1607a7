/*
 * A modal dialog that writes the store as BAPLIE in the version and form picked, and shows what
 * that version leaves out before the user saves. Every toggle of the two version radios or the two
 * check boxes calls Rewrite. Rewrite writes the whole plan again with Options() and refreshes the
 * summary and the not-carried list, so Written() holds the result for the options on screen. The
 * constructor calls Rewrite once, so a result exists before any toggle. The store is held by
 * reference and must outlive the dialog.
 */
#include "gui/writers/save_as_baplie_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gui/common/code_page_text.h"
#include "store/cargo_store.h"

namespace quaymark {

SaveAsBaplieDialog::SaveAsBaplieDialog(const CargoStore& store, QWidget* parent)
    : QDialog(parent), m_store(store) {
    setWindowTitle(QStringLiteral("Save As BAPLIE"));
    // Drops the help button from the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* versions = new QGroupBox(QStringLiteral("Version to write"), this);
    m_version31 = new QRadioButton(QStringLiteral("BAPLIE 3.1 (D.13B, SMDG31)"), versions);
    m_version22 =
        new QRadioButton(QStringLiteral("BAPLIE 2.2 (D.95B, SMDG22, with VGM)"), versions);
    m_version31->setObjectName(QStringLiteral("version31"));
    m_version22->setObjectName(QStringLiteral("version22"));
    // The plan's own version first: a clean copy is one click away.
    const bool own31 = SameVersionAs(store.Codes().release) == BaplieVersion::Version31;
    (own31 ? m_version31 : m_version22)->setChecked(true);
    auto* versionLayout = new QVBoxLayout(versions);
    versionLayout->addWidget(m_version31);
    versionLayout->addWidget(m_version22);

    m_serviceAdvice =
        new QCheckBox(QStringLiteral("Begin with the service string advice (UNA)"), this);
    m_lineBreaks = new QCheckBox(QStringLiteral("A line break after each segment"), this);
    // Line breaks start on; the service string advice starts off.
    m_lineBreaks->setChecked(true);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_notCarried = new QPlainTextEdit(this);
    m_notCarried->setObjectName(QStringLiteral("notCarried"));
    m_notCarried->setReadOnly(true);
    m_notCarried->setMinimumSize(520, 140);

    auto* buttons = new QDialogButtonBox(this);
    auto* save = buttons->addButton(QStringLiteral("Save..."), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("saveButton"));
    buttons->addButton(QDialogButtonBox::Cancel);
    // Save accepts the dialog. AskBaplieVersion then returns Written(), which is what the last
    // Rewrite produced.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(versions);
    layout->addWidget(m_serviceAdvice);
    layout->addWidget(m_lineBreaks);
    layout->addWidget(m_summary);
    layout->addWidget(m_notCarried);
    layout->addWidget(buttons);

    // A change of version fires toggled on both radios, so the plan is rewritten twice. By the
    // last call both radios are settled, and its result is the one kept.
    for (QAbstractButton* option :
         {static_cast<QAbstractButton*>(m_version31), static_cast<QAbstractButton*>(m_version22),
          static_cast<QAbstractButton*>(m_serviceAdvice),
          static_cast<QAbstractButton*>(m_lineBreaks)})
        connect(option, &QAbstractButton::toggled, this, [this] { Rewrite(); });
    // Writes once up front, so the summary and Written() are filled before the first toggle.
    Rewrite();
}

BaplieWriteOptions SaveAsBaplieDialog::Options() const {
    BaplieWriteOptions options;
    // Version 3.1 only when its radio is checked; any other state gives 2.2.
    options.version =
        m_version31->isChecked() ? BaplieVersion::Version31 : BaplieVersion::Version22;
    options.serviceAdvice = m_serviceAdvice->isChecked();
    options.lineBreaks = m_lineBreaks->isChecked();
    return options;
}

void SaveAsBaplieDialog::Rewrite() {
    // Writes the whole store on every call, so each toggle costs a full write of the plan.
    m_written = WriteBaplie(m_store, Options());
    const std::string_view name = VersionName(Options().version);
    const QString version = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    // With nothing left out, the label gives the unit count: with 120 units it reads "... carries
    // all 120 units.". Otherwise it heads the list below.
    m_summary->setText(
        m_written.notCarried.empty()
            ? QStringLiteral("BAPLIE %1 carries all %2 units.").arg(version).arg(m_written.units)
            : QStringLiteral("Not carried by BAPLIE %1:").arg(version));
    QString lines;
    // Each not-carried line is converted from the code page and ended with a newline.
    for (const std::string& line : m_written.notCarried)
        lines += FromCodePage(line) + QLatin1Char('\n');
    m_notCarried->setPlainText(lines);
    // The list is hidden when empty, so the summary line stands alone.
    m_notCarried->setVisible(!m_written.notCarried.empty());
}

}  // namespace quaymark
