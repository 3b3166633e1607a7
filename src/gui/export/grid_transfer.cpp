/*
 * Runs one transfer of a grid into a workbook. AskTransferStart gets the start cell and the
 * formatting choice, and a cancel ends the call there. Under a busy cursor the transfer folder is
 * resolved, a new path is made from the window title, and the grid is written to it. A failure of
 * either the folder or the write shows a critical box with its reason. On success the file goes to
 * HandOverWorkbook with open set.
 */
#include "gui/export/grid_transfer.h"

#include <QWidget>

#include "export/workbook_export.h"
#include "gui/common/busy_cursor.h"
#include "gui/common/code_page_text.h"
#include "gui/common/message_boxes.h"
#include "gui/export/transfer_start_dialog.h"
#include "gui/export/workbook_hand_over.h"
#include "session/workspace.h"

namespace quaymark {

namespace fs = std::filesystem;

void TransferGridToExcel(QWidget& window, Workspace& workspace, MessageBoxes& boxes,
                         const Grid& grid, const std::vector<std::string>& titleLines,
                         bool formattingAllowed) {
    const std::optional<TransferStart> start =
        AskTransferStart(&window, workspace.settings, formattingAllowed);
    if (!start) return;
    Outcome written;
    fs::path file;
    {
        BusyCursor busy;
        const Result<fs::path> folder = TransferFolder(workspace.programFolder);
        if (folder.Ok()) {
            file = NewTransferPath(folder.Value(), ToCodePage(window.windowTitle()));
            written = WriteGridWorkbook(
                GridTransfer{grid, titleLines, start->row, start->column, start->formatting}, file);
        } else {
            // A folder error becomes the outcome, so both failures reach the same message box.
            written = folder.AsOutcome();
        }
    }
    if (!written.Ok()) {
        boxes.ShowMessage(
            &window, MessageKind::Critical, window.windowTitle(),
            FromCodePage("Error transfering data to Excel!\r\n75\r\n" + written.Reason()));
        return;
    }
    HandOverWorkbook(&window, workspace, boxes, file, true);
}

}  // namespace quaymark
