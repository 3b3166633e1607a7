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
    std::string error;
    fs::path file;
    {
        BusyCursor busy;
        const fs::path folder = workspace.programFolder / "Transfers";
        std::error_code made;
        fs::create_directories(folder, made);
        file = NewTransferPath(folder, ToCodePage(window.windowTitle()));
        error = made ? "Cannot make the folder " + folder.string() + ": " + made.message()
                     : WriteGridWorkbook(GridTransfer{grid, titleLines, start->row, start->column,
                                                      start->formatting},
                                         file);
    }
    if (!error.empty()) {
        boxes.ShowMessage(&window, MessageKind::Critical, window.windowTitle(),
                          FromCodePage("Error transfering data to Excel!\r\n75\r\n" + error));
        return;
    }
    HandOverWorkbook(&window, workspace, boxes, file, true);
}

}  // namespace quaymark
