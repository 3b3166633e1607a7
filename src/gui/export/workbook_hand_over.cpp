#include "gui/export/workbook_hand_over.h"

#include <QWidget>

#include "gui/common/code_page_text.h"
#include "gui/common/message_boxes.h"
#include "session/workspace.h"

namespace quaymark {

void HandOverWorkbook(QWidget* window, Workspace& workspace, MessageBoxes& boxes,
                      const std::filesystem::path& file, bool open) {
    if (open && workspace.documentOpener != nullptr && workspace.documentOpener->OpenDocument(file))
        return;
    boxes.ShowMessage(window, MessageKind::Information,
                      window != nullptr ? window->windowTitle() : QStringLiteral("Export"),
                      FromCodePage("Data exported to file\r\n" + file.string()));
}

}  // namespace quaymark
