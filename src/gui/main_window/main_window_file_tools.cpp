// The main window's commands for other stowage formats and file tools:
// File > Open LoadStar - RKEM, File > Remove Baplie Line Feed and
// Options > Remap Fields.
#include "gui/main_window/main_window.h"

#include "gui/common/file_dialogs.h"
#include "gui/common/plan_guarded_file_dialogs.h"
#include "gui/main_window/ports_mapping_dialog.h"
#include "session/line_feed_repair.h"
#include "session/open_plan.h"
#include "session/plan_folders.h"
#include "session/workspace.h"

namespace quaymark {

void MainWindow::OpenRkem() {
    const std::string path = m_files.GetFileName(this, false, kRkemFilter,
                                                 LastPlanFolder(m_workspace, PlanFormat::Rkem), "");
    if (path.empty()) return;
    OpenPlanFile(path, PlanFormat::Rkem);
}

void MainWindow::RemoveLineFeed() {
    const std::string input = m_files.GetFileName(this, false, kRepairInputFilter, {}, "");
    if (input.empty()) return;
    // The repair never replaces the file it repairs.
    const std::string output =
        AskSaveFileOtherThan(m_files, m_boxes, this, kRepairOutputFilter, {}, "", input);
    if (output.empty()) return;
    SessionUi ui = Ui();
    const LineFeedRepair repair = RepairLineFeeds(ui, input, output);
    OfferToLoadRepaired(m_workspace, ui, &m_recent, repair, output);
}

void MainWindow::RemapFields() {
    SessionUi ui = Ui();
    PortsMappingDialog dialog(m_workspace, ui, m_boxes, this);
    dialog.exec();
    // The summary counts the merged codes together; the grid shows them all.
    if (dialog.Saved()) PlanLoaded();
}

}  // namespace quaymark
