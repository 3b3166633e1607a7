#pragma once

class QPrinter;
class QWidget;

namespace quaymark {

struct PageSetupChoice;

// Without a printer queue, PDF output stands in for the printer.
void UsePdfWhenNoPrinter(QPrinter& printer);

// The choice on a printer: paper, orientation and margins.
void ApplyPageSetup(QPrinter& printer, const PageSetupChoice& choice);
// What the printer is set to, as a choice.
PageSetupChoice PageSetupOf(const QPrinter& printer);

// File > Page Set&up...: the system's dialog, starting from choice. Returns
// true when the user accepted it (choice then holds the new setting); a
// cancel leaves choice as it was.
bool ShowPageSetup(QWidget* parent, PageSetupChoice& choice);

}  // namespace quaymark
