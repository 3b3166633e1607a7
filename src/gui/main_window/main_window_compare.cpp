// File > Compare with...: the loaded plan against a plan read from another file.
#include "gui/common/code_page_text.h"
#include "gui/common/file_dialogs.h"
#include "gui/common/message_boxes.h"
#include "gui/compare/compare_window.h"
#include "gui/main_window/main_window.h"
#include "session/plan_folders.h"
#include "session/plan_to_compare.h"

namespace quaymark {

// An empty path means the dialog was cancelled. The other plan is read into a local store that
// lasts until the modal compare window closes. ReadPlanToCompare returns an empty string on
// success; any other text is shown as a critical message, and no window opens.
void MainWindow::CompareWithFile() {
    const std::string path = m_files.GetFileName(
        this, false, kBaplieFilter, LastPlanFolder(m_workspace, PlanFormat::Baplie), "");
    if (path.empty()) return;
    CargoStore newPlan;
    const std::string problem = ReadPlanToCompare(m_workspace, path, newPlan);
    if (!problem.empty()) {
        m_boxes.ShowMessage(this, MessageKind::Critical, QStringLiteral("Compare Plans"),
                            FromCodePage(problem));
        return;
    }
    ShowModal<CompareWindow>(
        CompareWindowSources{m_workspace, newPlan, path, m_boxes, Preview(PreviewKind::List)});
}

}  // namespace quaymark
