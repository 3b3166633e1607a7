#pragma once

class QWidget;

namespace quaymark {

class Grid;
class GridView;
class MessageBoxes;

// The Copy button of the report windows: the whole table on the clipboard,
// cells by TAB and rows by CR LF, the current row back on the first body row,
// then the information box that says so.
void CopyTableToClipboard(QWidget* window, Grid& grid, GridView& view, MessageBoxes& boxes);

}  // namespace quaymark
