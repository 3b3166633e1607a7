#include "gui/utility/page_setup.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace quaymark {

void UsePdfWhenNoPrinter(QPrinter& printer) {
    if (QPrinterInfo::availablePrinters().isEmpty()) printer.setOutputFormat(QPrinter::PdfFormat);
}

void ShowPageSetup(QWidget* parent, QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::NativeFormat) UsePdfWhenNoPrinter(printer);
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();  // the dialog writes the choice into printer only on OK
}

void ShowPageSetup(QWidget* parent) {
    QPrinter printer;
    ShowPageSetup(parent, printer);
}

}  // namespace quaymark
