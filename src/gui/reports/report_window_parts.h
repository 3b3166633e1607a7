#pragma once

#include <functional>
#include <string_view>

#include "reports/print_layout.h"

class QDialog;
class QWidget;

namespace quaymark {

class Grid;
class GridView;
class MessageBoxes;
class PagedReport;
struct Workspace;

// Opens the print preview of a report's pages; the main window gives the real
// preview, tests a recorder.
using ReportPreviewOpener = std::function<void(PagedReport&)>;

// A report window's fixed size, given in twips, centred on its owner.
void PlaceReportWindow(QDialog& window, int widthTwips, int heightTwips);

// The page header and footer texts of the loaded plan, printed now by this
// version of the program.
PageHeaderTexts PlanHeaderTextsNow(const Workspace& workspace);

// The Copy buttons: the whole table on the clipboard, cells by TAB and rows by
// CR LF, the current row back on the first body row, and an information box
// with the given title that says so.
void CopyWholeGrid(Grid& grid, GridView& view, MessageBoxes& boxes, QWidget* owner,
                   std::string_view boxTitle);

}  // namespace quaymark
