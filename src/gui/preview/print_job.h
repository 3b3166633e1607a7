#pragma once

#include <QDialog>
#include <QPageLayout>
#include <QString>

class QLabel;
class QPushButton;

namespace quaymark {

class MessageBoxes;
class PagedReport;
class PrintTargets;
class Surface;

// The print job dialog (ctPrint, "Printing"): asks for the printer and the
// pages, then prints them with the report's own page routine, saying which
// page goes, and lets the user cancel after the page in hand.
class PrintJob : public QDialog {
    Q_OBJECT

  public:
    struct Controls {
        QLabel* title;    // LblTitle
        QLabel* printer;  // LblPrinter
        QLabel* copy;     // LblCopy
        QPushButton* cancel;
    };

    // layout: the page the report was paginated on, offered to the printer.
    // title: what LblTitle says while the pages print (may be empty).
    PrintJob(QWidget* parent, PagedReport& report, int pageCount, const QPageLayout& layout,
             PrintTargets& targets, MessageBoxes& boxes, QString title);

    // Shows the dialog and runs the whole job; it hides when the job ends.
    // False when the user cancelled the printer dialog: nothing was printed.
    bool Run();

    // Pages drawn by the last Run, and whether it was cancelled.
    int PagesPrinted() const { return m_printed; }
    bool Cancelled() const { return m_cancelled; }

    const Controls& GetControls() const { return m_controls; }

  private:
    // The page loop: progress shown and Cancel heard before each page.
    void PrintPages(Surface& surface, int from, int to);
    void Cancel();

    PagedReport& m_report;
    int m_pageCount;
    QPageLayout m_layout;
    PrintTargets& m_targets;
    MessageBoxes& m_boxes;
    QString m_title;
    Controls m_controls;
    Surface* m_printing = nullptr;
    int m_printed = 0;
    bool m_cancelled = false;
};

}  // namespace quaymark
