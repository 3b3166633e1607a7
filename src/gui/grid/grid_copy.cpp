/*
 * Copies the whole grid to the clipboard. It selects every cell, takes the grid's clip text, and
 * moves the current row to the first body row when one exists. It then syncs the view, puts the
 * text on the clipboard converted from the code page, and shows a confirming information box.
 */
#include "gui/grid/grid_copy.h"

#include <QClipboard>
#include <QGuiApplication>

#include <string>

#include "grid/grid.h"
#include "gui/common/code_page_text.h"
#include "gui/common/message_boxes.h"
#include "gui/grid/grid_view.h"

namespace quaymark {

namespace {

constexpr std::string_view kCopiedText = "Table content copied to clipboard!";

}  // namespace

void CopyWholeGrid(Grid& grid, GridView& view, MessageBoxes& boxes, QWidget* owner,
                   std::string_view boxTitle) {
    grid.SelectRange(0, 0, grid.Rows() - 1, grid.Cols() - 1);
    const std::string clip = grid.Clip();
    // With only fixed rows there is no body row to move to, so the current row is left where it
    // was.
    if (grid.Rows() > grid.FixedRows()) grid.SetRow(grid.FixedRows());
    // Sync comes after both the selection change and the row change, so one call covers them.
    view.Sync();
    QGuiApplication::clipboard()->setText(FromCodePage(clip));
    boxes.ShowMessage(owner, MessageKind::Information, FromCodePage(boxTitle),
                      FromCodePage(kCopiedText));
}

}  // namespace quaymark
