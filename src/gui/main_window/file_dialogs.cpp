/*
 * Turns pipe-separated filter strings into Qt name filters and runs Qt's own non-native file
 * dialog for open or save. It returns the chosen path in the local 8-bit file-name encoding, or
 * empty on cancel. After every call, cancelled or not, the working directory is set back to the
 * program folder.
 */
#include "gui/main_window/file_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <utility>

namespace quaymark {

namespace {

QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The filter holds pairs "description|patterns", with patterns split by ';'. "Text|*.txt;*.csv"
// gives "Text (*.txt *.csv)". A description already ending in that bracket is kept as it is, and a
// trailing odd part is dropped.
QStringList QtNameFilters(std::string_view filter) {
    const QStringList parts = Latin(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString patterns =
            parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        const QString suffix = QLatin1Char('(') + patterns + QLatin1Char(')');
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
    // A name saved without a suffix gets .txt appended by the dialog.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    const QStringList filters = QtNameFilters(filter);
    dialog.setNameFilters(filters);
    // The first filter is preselected; an empty filter string leaves the dialog with no filters.
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.front());
    if (!name.empty())
        dialog.selectFile(
            QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size()))));

    std::string chosen;
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        chosen = QFile::encodeName(dialog.selectedFiles().front()).toStdString();
    // Whatever the dialog did to the current directory, it is set back to the program folder
    // before returning.
    QDir::setCurrent(QFile::decodeName(QByteArray::fromStdString(m_programFolder.string())));
    return chosen;
}

}  // namespace quaymark
