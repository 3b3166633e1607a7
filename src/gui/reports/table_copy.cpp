/*
 * Copies a whole grid to the clipboard, moves the current row back to the first body row when
 * there is one, resyncs the view, and confirms in an information box whose title is always Weight.
 */
#include "gui/reports/table_copy.h"

#include <QClipboard>
#include <QGuiApplication>

#include <string>
#include <string_view>

#include "grid/grid.h"
#include "gui/common/code_page_text.h"
#include "gui/grid/grid_view.h"
#include "gui/main_window/message_boxes.h"

namespace quaymark {

namespace {

constexpr std::string_view kCopiedTitle = "Weight";
constexpr std::string_view kCopiedText = "Table content copied to clipboard!";

}  // namespace

void CopyTableToClipboard(QWidget* window, Grid& grid, GridView& view, MessageBoxes& boxes) {
    grid.SelectRange(0, 0, grid.Rows() - 1, grid.Cols() - 1);
    const std::string clip = grid.Clip();
    if (grid.Rows() > grid.FixedRows()) grid.SetRow(grid.FixedRows());
    view.Sync();
    QGuiApplication::clipboard()->setText(FromCodePage(clip));
    boxes.ShowMessage(window, MessageKind::Information, FromCodePage(kCopiedTitle),
                      FromCodePage(kCopiedText));
}

}  // namespace quaymark
