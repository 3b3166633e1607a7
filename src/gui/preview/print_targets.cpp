/*
 * Decides where a print job goes. With a printer present, Qt's print dialog is shown with a page
 * range over 1..pageCount. Without one, NoPrinterDialog asks for the range and AskPdfFile for a
 * PDF path. AskPdfFile suggests a name made from the plan and the caption, starts in the
 * remembered folder and stores the chosen folder under Config.
 */
#include "gui/preview/print_targets.h"

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <filesystem>
#include <string>

#include "gui/common/code_page_text.h"
#include "gui/common/file_dialogs.h"
#include "gui/preview/no_printer_dialog.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

constexpr std::string_view kPdfFilter = "PDF Files (*.pdf)|*.pdf";

constexpr const char* kPdfFolderKey = "PdfFolder";

// The plan's file name without its extension, then the report's caption:
// no folder separators, and a name for a bare "-".
QString PdfFileName(const Workspace& workspace, QString caption) {
    // Slashes become dashes so the caption cannot add folders; e.g. plan ship.qm and caption
    // In/Out give "ship - In-Out.pdf".
    caption.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (caption.trimmed().isEmpty() || caption.trimmed() == QStringLiteral("-"))
        caption = QStringLiteral("Report");
    const std::string plan = std::filesystem::path(workspace.currentFileName).stem().string();
    if (!plan.empty()) caption = FromCodePage(plan) + QStringLiteral(" - ") + caption;
    return caption + QStringLiteral(".pdf");
}

// Tries the remembered folder if it is still a directory, then the plan's folder, then home.
// is_directory gets an error_code, so an unreadable path counts as missing instead of throwing.
std::filesystem::path StartFolder(const Workspace& workspace) {
    const std::filesystem::path last =
        workspace.settings.ReadSetting("Config", kPdfFolderKey, "", 1024);
    std::error_code ignored;
    if (!last.empty() && std::filesystem::is_directory(last, ignored)) return last;
    if (!workspace.planPath.empty()) return workspace.planPath.parent_path();
    return QFile::encodeName(QDir::homePath()).toStdString();
}

}  // namespace

QString AskPdfFile(QWidget* parent, FileDialogs& files, Workspace& workspace,
                   const QString& caption) {
    const std::string path =
        files.GetFileName(parent, true, kPdfFilter, StartFolder(workspace),
                          QFile::encodeName(PdfFileName(workspace, caption)).toStdString());
    // Empty means the save dialog was cancelled, and no folder is remembered.
    if (path.empty()) return {};
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // Not remembering the folder loses nothing that the user must be told.
    workspace.settings.Edit(
        [&](SettingsEditor& editor) { editor.Write("Config", kPdfFolderKey, folder); });
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QtPrintTargets::QtPrintTargets(FileDialogs& files, Workspace& workspace,
                               std::optional<bool> printersFound)
    : m_files(files),
      m_workspace(workspace),
      m_printersFound(printersFound.value_or(!QPrinterInfo::availablePrinters().isEmpty())) {}

std::optional<PrintTarget> QtPrintTargets::Choose(QWidget* parent, QPrinter& printer,
                                                  int pageCount) {
    if (!m_printersFound) {
        NoPrinterDialog pages(parent, pageCount);
        // Cancelling either the page dialog or the save dialog returns nothing.
        if (pages.exec() != QDialog::Accepted) return std::nullopt;
        // The file name is built from the printer's document name, which PrintJob sets to the
        // report's caption.
        const QString file = AskPdfFile(parent, m_files, m_workspace, printer.docName());
        if (file.isEmpty()) return std::nullopt;
        return PrintTarget{pages.FromPage(), pages.ToPage(), file};
    }
    QPrintDialog dialog(&printer, parent);
    // Printing a selection is off, and the range starts as the whole report, pages 1..pageCount.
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
