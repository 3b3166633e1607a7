/*
 * Opens a file through the desktop as a local-file URL and returns whether it opened.
 */
#include "gui/export/desktop_document_opener.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace quaymark {

bool DesktopDocumentOpener::OpenDocument(const std::filesystem::path& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
}

}  // namespace quaymark
