#include "gui/preview/print_targets.h"

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <string>

#include "gui/common/file_dialogs.h"

namespace quaymark {

namespace {

constexpr std::string_view kPdfFilter = "PDF Files (*.pdf)|*.pdf";

// A file name from a window caption: no folder separators, and a name for
// the list preview's bare "-".
QString FileNameOf(QString caption) {
    caption.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (caption.trimmed().isEmpty() || caption == QStringLiteral("-"))
        caption = QStringLiteral("Report");
    return caption + QStringLiteral(".pdf");
}

}  // namespace

QString AskPdfFile(QWidget* parent, FileDialogs& files, const QString& caption) {
    const std::string path = files.GetFileName(
        parent, true, kPdfFilter, QFile::encodeName(QDir::homePath()).toStdString(),
        QFile::encodeName(FileNameOf(caption)).toStdString());
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::optional<PrintTarget> QtPrintTargets::Choose(QWidget* parent, QPrinter& printer,
                                                  int pageCount) {
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        const QString file = AskPdfFile(parent, m_files, printer.docName());
        if (file.isEmpty()) return std::nullopt;
        return PrintTarget{1, pageCount, file};
    }
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, pageCount);
    dialog.setFromTo(1, pageCount);
    dialog.setPrintRange(QAbstractPrintDialog::PageRange);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Qt reports "all pages" as 0 to 0.
    if (printer.fromPage() == 0) return PrintTarget{1, pageCount, {}};
    return PrintTarget{printer.fromPage(), printer.toPage(), {}};
}

}  // namespace quaymark
