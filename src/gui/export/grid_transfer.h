#pragma once

#include <string>
#include <vector>

class QWidget;

namespace quaymark {

class Grid;
class MessageBoxes;
struct Workspace;

// The "Excel->" button of a table window, in one call: asks where to start
// (the "Excel export" dialog; cancel ends it), writes every row and column of
// the grid as text into a new workbook in the Transfers folder of the program
// folder, the title lines in the start column just above the start row when
// they fit there, and opens the workbook with the desktop's spreadsheet
// program. formattingAllowed false hides the formatting choice and keeps the
// cells plain (the tonnage sheet). Errors are shown as "Error transfering data to Excel!".
//
//     connect(ExcelButton(), &QPushButton::clicked, this, [this] {
//         TransferGridToExcel(*this, m_workspace, m_boxes, m_grid, {"Title line"});
//     });
void TransferGridToExcel(QWidget& window, Workspace& workspace, MessageBoxes& boxes,
                         const Grid& grid, const std::vector<std::string>& titleLines,
                         bool formattingAllowed = true);

}  // namespace quaymark
