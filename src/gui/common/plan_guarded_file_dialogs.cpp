/*
 * Keeps save dialogs from choosing the loaded plan file. Refuse asks PlanOverwriteRefusal for a
 * reason and shows any reason it gets as a warning. AskSaveFileOtherThan reopens the save dialog
 * until a choice passes that check or the user cancels. PlanGuardedFileDialogs wraps another
 * FileDialogs so that only its save calls go through that loop.
 */
#include "gui/common/plan_guarded_file_dialogs.h"

#include "gui/common/code_page_text.h"
#include "gui/common/message_boxes.h"
#include "platform/open_plan_guard.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

bool Refuse(QWidget* parent, MessageBoxes& boxes, const std::filesystem::path& path,
            const std::filesystem::path& neverWritten) {
    const std::string refusal = PlanOverwriteRefusal(path, neverWritten);
    // An empty refusal text means the path may be written.
    if (refusal.empty()) return false;
    boxes.ShowMessage(parent, MessageKind::Warning, QStringLiteral("Quaymark"),
                      FromCodePage(refusal));
    return true;
}

}  // namespace

std::string AskSaveFileOtherThan(FileDialogs& files, MessageBoxes& boxes, QWidget* parent,
                                 std::string_view filter, const std::filesystem::path& folder,
                                 std::string_view name, const std::filesystem::path& neverWritten) {
    for (;;) {
        std::string chosen = files.GetFileName(parent, true, filter, folder, name);
        // A cancel returns the empty text at once, without a check.
        if (chosen.empty() || !Refuse(parent, boxes, chosen, neverWritten)) return chosen;
    }
}

PlanGuardedFileDialogs::PlanGuardedFileDialogs(FileDialogs& dialogs, MessageBoxes& boxes,
                                               const Workspace& workspace)
    : m_dialogs(dialogs), m_boxes(boxes), m_workspace(workspace) {}

std::string PlanGuardedFileDialogs::GetFileName(QWidget* parent, bool save, std::string_view filter,
                                                const std::filesystem::path& folder,
                                                std::string_view name) {
    // Open dialogs pass straight through, because reading the plan is never refused.
    if (!save) return m_dialogs.GetFileName(parent, save, filter, folder, name);
    return AskSaveFileOtherThan(m_dialogs, m_boxes, parent, filter, folder, name,
                                m_workspace.planPath);
}

bool RefuseLoadedPlan(QWidget* parent, MessageBoxes& boxes, const Workspace& workspace,
                      const std::filesystem::path& path) {
    return Refuse(parent, boxes, path, workspace.planPath);
}

}  // namespace quaymark
