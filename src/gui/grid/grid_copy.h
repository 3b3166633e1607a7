#pragma once

#include <string_view>

class QWidget;

namespace quaymark {

class Grid;
class GridView;
class MessageBoxes;

// The Copy buttons: the whole table on the clipboard, cells by TAB and rows by
// CR LF, the current row back on the first body row, and an information box
// with the given title that says so.
void CopyWholeGrid(Grid& grid, GridView& view, MessageBoxes& boxes, QWidget* owner,
                   std::string_view boxTitle);

}  // namespace quaymark
