// The main window's commands for other stowage formats and file tools:
// File > Open LoadStar - RKEM, File > Remove Baplie Line Feed and
// Options > Remap Fields.
#include "gui/main_window/main_window.h"

#include "gui/common/file_dialogs.h"
#include "gui/common/plan_guarded_file_dialogs.h"
#include "gui/main_window/filter_list_popup.h"
#include "gui/main_window/ports_mapping_dialog.h"
#include "session/line_feed_repair.h"
#include "session/open_plan.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

constexpr int kFolderSettingSize = 255;

}  // namespace

void MainWindow::OpenRkem() {
    const std::string folder = m_workspace.settings.ReadSetting(
        "Config", "RKEMpath", m_workspace.programFolder.string(), kFolderSettingSize);
    const std::string path = m_files.GetFileName(this, false, kRkemFilter, folder, "");
    if (path.empty()) return;
    SetStatusText(StatusText::Middle, "Decoding file :  " + path);
    SessionUi ui = Ui();
    OpenPlan(m_workspace, ui, path, &m_recent, PlanFormat::Rkem);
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
    if (m_workspace.store.ContainerCount() == 0) return;
    m_filterList->hide();
    SessionUi ui = Ui();
    PortsMappingDialog dialog(m_workspace, ui, m_boxes, this);
    dialog.exec();
    // The summary counts the merged codes together; the grid shows them all.
    if (dialog.Saved()) PlanLoaded();
}

}  // namespace quaymark
