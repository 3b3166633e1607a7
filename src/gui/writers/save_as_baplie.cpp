/*
 * Saves the loaded plan as a BAPLIE file. An empty store stops it at once. Otherwise the chooser
 * (by default the version dialog) gives the written bytes, a save dialog gives a path, and the
 * bytes go to WriteFileAtomically. Cancelling either dialog returns false with nothing written,
 * and a failed write is reported in a critical box.
 */
#include "gui/writers/save_as_baplie.h"

#include <filesystem>

#include "gui/common/code_page_text.h"
#include "gui/common/file_dialogs.h"
#include "gui/common/message_boxes.h"
#include "gui/writers/save_as_baplie_dialog.h"
#include "platform/file_helpers.h"
#include "session/workspace.h"

namespace quaymark {

std::optional<WrittenBaplie> AskBaplieVersion(const Workspace& workspace, QWidget* parent) {
    SaveAsBaplieDialog dialog(workspace.store, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Written();
}

bool SaveAsBaplie(const Workspace& workspace, FileDialogs& files, MessageBoxes& boxes,
                  QWidget* parent, const ChooseBaplieVersion& choose) {
    // A store with no containers has nothing to write, so no dialog is shown at all.
    if (workspace.store.ContainerCount() == 0) return false;
    const std::optional<WrittenBaplie> written = choose(workspace, parent);
    if (!written) return false;
    const std::filesystem::path& plan = workspace.planPath;
    // The save dialog opens in the loaded plan's folder with no suggested name.
    const std::string path = files.GetFileName(parent, true, kBaplieFilter, plan.parent_path(), "");
    if (path.empty()) return false;
    if (const Outcome saved = WriteFileAtomically(path, written->bytes); !saved.Ok()) {
        boxes.ShowMessage(parent, MessageKind::Critical, QStringLiteral("Save As BAPLIE"),
                          FromCodePage("The plan could not be written.\r\n" + saved.Reason()));
        return false;
    }
    return true;
}

}  // namespace quaymark
