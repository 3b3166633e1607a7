// File > Compare with...: the loaded plan against a plan read from another file.
#include <QAction>

#include "gui/common/code_page_text.h"
#include "gui/compare/compare_window.h"
#include "gui/main_window/file_dialogs.h"
#include "gui/main_window/filter_list_popup.h"
#include "gui/main_window/main_window.h"
#include "gui/main_window/message_boxes.h"
#include "gui/preview/report_preview.h"
#include "session/plan_to_compare.h"

namespace quaymark {

namespace {

// Where the open dialog starts: the folder BAPLIE files were last opened from.
constexpr int kFolderSettingSize = 255;

}  // namespace

void MainWindow::CompareWithFile() {
    if (!m_menus.compareWith->isEnabled()) return;
    m_filterList->hide();
    const std::string folder = m_workspace.settings.ReadSetting(
        "Config", "BapliePath", m_workspace.programFolder.string(), kFolderSettingSize);
    const std::string path = m_files.GetFileName(this, false, kBaplieFilter, folder, "");
    if (path.empty()) return;
    CargoStore newPlan;
    const std::string problem = ReadPlanToCompare(m_workspace, path, newPlan);
    if (!problem.empty()) {
        m_boxes.ShowMessage(this, MessageKind::Critical, QStringLiteral("Compare Plans"),
                            FromCodePage(problem));
        return;
    }
    auto preview = [this](PagedReport& report) {
        ShowReportPreview(this, m_workspace, report, PreviewKind::List, m_boxes, m_files);
    };
    CompareWindow window({m_workspace, newPlan, path, m_boxes, preview}, this);
    window.exec();
}

}  // namespace quaymark
