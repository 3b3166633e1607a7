/*
 * Runs one print job in a small modal progress dialog. Run resets its state, shows itself and lets
 * PrintTargets choose a printer or a PDF file and a page range, then builds the matching surface.
 * PrintPages hands that surface to PrintReportPages with a callback that updates the labels and
 * pumps events, so that Cancel can stop the loop and kill the document. A PDF or printer error is
 * reported afterwards unless the user cancelled.
 */
#include "gui/preview/print_job.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <optional>
#include <utility>

#include "gui/common/busy_cursor.h"
#include "gui/common/code_page_text.h"
#include "gui/common/message_boxes.h"
#include "gui/preview/print_targets.h"
#include "render/pdf_surface.h"
#include "render/printer_surface.h"
#include "reports/paged_report.h"
#include "reports/print_pages.h"

namespace quaymark {

namespace {

QLabel* CentredLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

// The flags give the window a title bar with no close button, so the job ends only through Cancel
// or by finishing.
PrintJob::PrintJob(QWidget* parent, PagedReport& report, int pageCount, const QPageLayout& layout,
                   PrintTargets& targets, MessageBoxes& boxes, QString title)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_report(report),
      m_pageCount(pageCount),
      m_layout(layout),
      m_targets(targets),
      m_boxes(boxes),
      m_title(std::move(title)),
      m_controls{CentredLabel(QStringLiteral("LblTitle"), this),
                 CentredLabel(QStringLiteral("LblPrinter"), this),
                 CentredLabel(QStringLiteral("LblCopy"), this),
                 new QPushButton(tr("&Cancel Printing"), this)} {
    setWindowTitle(tr("Printing"));
    setModal(true);
    m_controls.cancel->setObjectName(QStringLiteral("CmdCancel"));
    m_controls.cancel->setDefault(true);
    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addWidget(m_controls.title);
    layoutBox->addWidget(m_controls.printer);
    layoutBox->addWidget(m_controls.copy);
    layoutBox->addWidget(m_controls.cancel, 0, Qt::AlignHCenter);
    setMinimumWidth(360);
    connect(m_controls.cancel, &QPushButton::clicked, this, &PrintJob::Cancel);
}

bool PrintJob::Run() {
    m_controls.title->clear();
    m_controls.copy->clear();
    // Reset on each Run, so PagesPrinted and Cancelled describe only the latest job.
    m_cancelled = false;
    m_printed = 0;
    show();
    m_controls.cancel->setFocus();

    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_layout);
    printer.setDocName(FromCodePage(m_report.Caption()));
    // Nothing is drawn until a target is chosen; when the choice is cancelled, the dialog hides
    // and Run returns false.
    const std::optional<PrintTarget> target = m_targets.Choose(this, printer, m_pageCount);
    if (!target) {
        hide();
        return false;
    }

    std::unique_ptr<Surface> surface;
    PdfSurface* pdf = nullptr;
    // An empty pdfFile means the QPrinter as the dialog left it. It may write a PDF itself when
    // Qt's Print to PDF was picked, and then the label names that file.
    if (target->pdfFile.isEmpty()) {
        m_controls.printer->setText(printer.outputFormat() == QPrinter::PdfFormat
                                        ? QFileInfo(printer.outputFileName()).fileName()
                                        : printer.printerName());
        surface = std::make_unique<PrinterSurface>(printer);
    } else {
        m_controls.printer->setText(QFileInfo(target->pdfFile).fileName());
        auto file = std::make_unique<PdfSurface>(target->pdfFile, printer.pageLayout());
        // pdf is a pointer that does not own the surface, kept so its ErrorString can be read
        // after surface, which owns it, has printed.
        pdf = file.get();
        surface = std::move(file);
    }

    PrintPages(*surface, target->fromPage, target->toPage);
    QString failure = pdf != nullptr ? pdf->ErrorString() : QString();
    if (failure.isEmpty() && printer.printerState() == QPrinter::Error)
        failure = tr("The printer reported an error.");
    hide();
    // An error after Cancel is not shown, since the user stopped the job.
    if (!failure.isEmpty() && !m_cancelled)
        m_boxes.ShowMessage(
            parentWidget(), MessageKind::Critical, tr("Printing"),
            tr("Unable to print to current printer ") + QStringLiteral("\r\n") + failure);
    return true;
}

void PrintJob::PrintPages(Surface& surface, int from, int to) {
    const BusyCursor busy;
    m_printing = &surface;
    // The callback runs before each page with that page's number. Returning false ends the loop,
    // so a click on Cancel takes effect before the next page.
    m_printed = PrintReportPages(surface, m_report, m_pageCount, from, to, [this](int page) {
        if (!m_title.isEmpty()) m_controls.title->setText(m_title);
        m_controls.copy->setText(tr("Printing page %1 from %2").arg(page).arg(m_pageCount));
        // The labels show and a click on Cancel gets through before the page.
        QCoreApplication::processEvents();
        return !m_cancelled;
    });
    // Cleared so that a Cancel after the loop no longer reaches a surface about to be destroyed.
    m_printing = nullptr;
}

void PrintJob::Cancel() {
    m_cancelled = true;
    // KillDoc is called only while pages are being drawn.
    if (m_printing != nullptr) m_printing->KillDoc();
    hide();
}

}  // namespace quaymark
