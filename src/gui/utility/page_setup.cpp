/*
 * Moves page settings between a PageSetupChoice and a QPrinter, and runs the system page setup
 * dialog on a temporary printer built from a choice. Margins are kept in the choice as whole twips
 * and read from the printer in points.
 */
#include "gui/utility/page_setup.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/page_setup_choice.h"
#include "render/page_layouts.h"

namespace quaymark {

namespace {

// One point is twenty twips. Example: a 36 pt margin is stored as 720.
constexpr double kTwipsPerPoint = 20.0;

}  // namespace

void UsePdfWhenNoPrinter(QPrinter& printer) {
    // With no print queue on the machine, the printer writes PDF, so layouts can still be set and
    // used.
    if (QPrinterInfo::availablePrinters().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);
}

void ApplyPageSetup(QPrinter& printer, const PageSetupChoice& choice) {
    printer.setPageLayout(PageLayoutOf(choice));
}

PageSetupChoice PageSetupOf(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    PageSetupChoice choice;
    // The paper is kept as the QPageSize key text of the page size id.
    choice.paper = QPageSize::key(layout.pageSize().id()).toStdString();
    choice.landscape = layout.orientation() == QPageLayout::Landscape;
    // Each margin is rounded to the nearest twip.
    choice.marginLeft = qRound(margins.left() * kTwipsPerPoint);
    choice.marginTop = qRound(margins.top() * kTwipsPerPoint);
    choice.marginRight = qRound(margins.right() * kTwipsPerPoint);
    choice.marginBottom = qRound(margins.bottom() * kTwipsPerPoint);
    return choice;
}

bool ShowPageSetup(QWidget* parent, PageSetupChoice& choice) {
    QPrinter printer;
    UsePdfWhenNoPrinter(printer);
    ApplyPageSetup(printer, choice);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Only an accepted dialog overwrites the caller's choice.
    choice = PageSetupOf(printer);
    return true;
}

}  // namespace quaymark
