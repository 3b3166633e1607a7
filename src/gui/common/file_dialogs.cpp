/*
 * Turns the program's pipe-separated filter texts into Qt name filters and runs Qt's non-native
 * file dialog for open and save. GetFileName sets the mode, a default suffix, a size bounded by
 * the screen, the filters and a starting name. It returns the first selected path in the local
 * 8-bit encoding and afterwards resets the process's current folder to the program folder.
 */
#include "gui/common/file_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace quaymark {

namespace {

constexpr int kDialogWidth = 900;
constexpr int kDialogHeight = 560;

// Latin-1 maps each byte to one character, so the filter text passes through byte for byte.
QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The extension a saved name without one gets: that of the first filter's
// first pattern when it names one ("*.pdf"), so a PDF is not saved as .txt;
// "txt", the program's own default, otherwise.
QString DefaultSuffix(bool save, std::string_view filter) {
    const QString defaultSuffix = QStringLiteral("txt");
    if (!save) return defaultSuffix;
    const QStringList parts = Latin(filter).split(QLatin1Char('|'));
    if (parts.size() < 2) return defaultSuffix;
    // For kBaplieFilter, parts[1] is "*.Edi", so the suffix is "Edi"; a pattern "*.*" leaves "*",
    // which contains a star and falls back to txt.
    const QString pattern = parts[1].split(QLatin1Char(';')).front().trimmed();
    const QString extension = pattern.mid(2);
    if (!pattern.startsWith(QStringLiteral("*.")) || extension.isEmpty() ||
        extension.contains(QLatin1Char('*')))
        return defaultSuffix;
    return extension;
}

}  // namespace

QStringList QtNameFilters(std::string_view filter) {
    const QStringList parts = Latin(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken two at a time; a trailing description with no pattern part is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString patterns =
            parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        const QString suffix = QLatin1Char('(') + patterns + QLatin1Char(')');
        // "Baplie Files (*.Edi)" with pattern "*.Edi" already ends with "(*.Edi)" and is kept as
        // is; "Plans" with "*.Edi;*.Txt" becomes "Plans (*.Edi *.Txt)".
        filters << (description.endsWith(suffix) ? description
                                                 : description + QLatin1Char(' ') + suffix);
    }
    return filters;
}

QtFileDialogs::QtFileDialogs(std::filesystem::path programFolder)
    : m_programFolder(std::move(programFolder)) {}

std::string QtFileDialogs::GetFileName(QWidget* parent, bool save, std::string_view filter,
                                       const std::filesystem::path& folder, std::string_view name) {
    QFileDialog dialog(parent, QStringLiteral("Quaymark"),
                       QFile::decodeName(QByteArray::fromStdString(folder.string())));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(DefaultSuffix(save, filter));
    // Wide enough for long plan names and their dates without cutting them,
    // where the screen has the room.
    const QRect room = dialog.screen()->availableGeometry();
    dialog.resize(std::min(kDialogWidth, room.width() * 9 / 10),
                  std::min(kDialogHeight, room.height() * 9 / 10));
    const QStringList filters = QtNameFilters(filter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
    if (!name.empty())
        dialog.selectFile(
            QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size()))));

    std::string chosen;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        chosen = QFile::encodeName(dialog.selectedFiles().front()).toStdString();
    // Runs whether or not a file was chosen, so later relative paths resolve against the program
    // folder.
    QDir::setCurrent(QFile::decodeName(QByteArray::fromStdString(m_programFolder.string())));
    return chosen;
}

}  // namespace quaymark
