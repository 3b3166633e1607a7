#pragma once

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace quaymark {

class FileDialogs;
struct Workspace;

// Where a print job goes and which of its pages.
struct PrintTarget {
    int fromPage = 1;
    int toPage = 1;
    // A PDF file standing in for the printer; empty: the printer as the
    // printer dialog set it up.
    QString pdfFile;
};

// The question of a print job: which printer, which pages. The program asks
// the system's printer dialog; tests answer without a person.
class PrintTargets {
  public:
    virtual ~PrintTargets() = default;

    // Pages 1..pageCount can be chosen; printer comes set to the report's
    // page. Nothing when the user cancels.
    virtual std::optional<PrintTarget> Choose(QWidget* parent, QPrinter& printer,
                                              int pageCount) = 0;
};

// Qt's printer dialog (the system's printers and Print to PDF) with the page
// range; when the system has no printer, a dialog that says so and offers a
// page range, then a save dialog for the PDF file that stands in.
class QtPrintTargets : public PrintTargets {
  public:
    // printersFound: whether the system has a printer; asked of the system
    // when not given.
    QtPrintTargets(FileDialogs& files, Workspace& workspace,
                   std::optional<bool> printersFound = std::nullopt);

    std::optional<PrintTarget> Choose(QWidget* parent, QPrinter& printer, int pageCount) override;

  private:
    FileDialogs& m_files;
    Workspace& m_workspace;
    bool m_printersFound;
};

// Asks for the PDF file of a report through the save dialog: it starts in
// the folder a PDF was last saved to (at first the plan's), with a name made
// of the plan's file and the report's caption. Empty when the user cancels.
QString AskPdfFile(QWidget* parent, FileDialogs& files, Workspace& workspace,
                   const QString& caption);

}  // namespace quaymark
