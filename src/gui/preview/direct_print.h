#pragma once

class QWidget;

namespace quaymark {

class FileDialogs;
class MessageBoxes;
class PagedReport;
struct Workspace;

// Prints a report without a preview: cut into pages of the Page Setup paper
// (turned by the previews' orientation rule), then the print job dialog with
// the report's caption as its title.
void PrintDirectly(QWidget* parent, Workspace& workspace, PagedReport& report, MessageBoxes& boxes,
                   FileDialogs& files);

}  // namespace quaymark
