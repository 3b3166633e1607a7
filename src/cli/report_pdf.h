#pragma once

#include "reports/print_layout.h"

namespace quaymark {

class PagedReport;
struct ReportCommand;
struct ReportOutcome;
struct Workspace;

// The page header texts of the loaded plan, printed now.
PageHeaderTexts CommandHeaderTexts(const Workspace& workspace, const ReportCommand& command);

// Paginates the report on a PDF page of the preview's layout and draws the
// command's page range into command.output, atomically; a range past the
// last page is a usage problem and writes nothing. A command with drawPages
// hands the report to it instead.
ReportOutcome WriteReportPdf(const Workspace& workspace, const ReportCommand& command,
                             PagedReport& report);

}  // namespace quaymark
