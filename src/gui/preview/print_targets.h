#pragma once

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace quaymark {

class FileDialogs;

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

// Qt's printer dialog with the page range, or, when no printer queue exists,
// a save dialog for the PDF file that stands in for the printer (all pages).
class QtPrintTargets : public PrintTargets {
  public:
    explicit QtPrintTargets(FileDialogs& files) : m_files(files) {}

    std::optional<PrintTarget> Choose(QWidget* parent, QPrinter& printer, int pageCount) override;

  private:
    FileDialogs& m_files;
};

// Asks for the PDF file of a report (its caption names it), through the
// save dialog; empty when the user cancels.
QString AskPdfFile(QWidget* parent, FileDialogs& files, const QString& caption);

}  // namespace quaymark
