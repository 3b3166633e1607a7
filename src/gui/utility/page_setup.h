#pragma once

class QPrinter;
class QWidget;

namespace quaymark {

// Without a printer queue, PDF output stands in for the printer.
void UsePdfWhenNoPrinter(QPrinter& printer);

// File > Page Set&up...: paper, orientation and margins of printer, which the
// print job then uses. A cancel leaves the printer as it was.
void ShowPageSetup(QWidget* parent, QPrinter& printer);
// The same dialog on the default printer, for callers that do not keep one.
void ShowPageSetup(QWidget* parent);

}  // namespace quaymark
