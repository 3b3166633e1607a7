// File > Export Data of the main window.
#include <filesystem>

#include "export/easeacon_export.h"
#include "export/grasp_export.h"
#include "gui/common/busy_cursor.h"
#include "gui/common/code_page_text.h"
#include "gui/common/file_dialogs.h"
#include "gui/common/message_boxes.h"
#include "gui/export/export_window.h"
#include "gui/main_window/main_window.h"
#include "platform/remembered_setting.h"
#include "platform/text_helpers.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

// What the save dialog proposes: a folder, which may be empty, and a file name.
struct ProposedFile {
    std::filesystem::path folder;
    std::string name;
};

// The last file each export wrote.
constexpr TextSetting kGraspFile{"Config", "GraspPath", ""};
constexpr TextSetting kEaseaconFile{"Config", "EaseaLinkPath", ""};

// The last file of an export: its folder and name when it has a folder, else
// no folder and the default name.
ProposedFile LastPath(const Workspace& workspace, const TextSetting& setting,
                      std::string_view defaultName) {
    // A stored path with neither slash nor backslash, which includes an empty setting, yields no
    // folder and the default name. A bare stored name such as "mine.csv" is therefore dropped, and
    // "loadmstr.csv" is proposed instead.
    const std::string last = setting.Read(workspace.settings);
    if (last.find_first_of("/\\") == std::string::npos) return {{}, std::string(defaultName)};
    // FolderPart and FileNamePart split the stored path into the folder and the name.
    return {std::string(FolderPart(last)), std::string(FileNamePart(last))};
}

}  // namespace

void MainWindow::OpenExportWindow() {
    ShowModal<ExportWindow>(m_workspace, m_boxes, m_files, m_containers.Table());
}

// The save dialog starts from the last GRASP file, or from loadmstr.csv; an empty path means it
// was cancelled and nothing is written.
void MainWindow::ExportGraspFile() {
    const ProposedFile proposed = LastPath(m_workspace, kGraspFile, "loadmstr.csv");
    const std::string path =
        m_files.GetFileName(this, true, "Grasp CSV Files (*.Csv)|*.Csv|All Files (*.*)|*.*",
                            proposed.folder, proposed.name);
    if (path.empty()) return;
    ExportResult result;
    {
        // The busy cursor lives only in this block, so it is gone before any message box appears.
        BusyCursor busy;
        result = ExportGrasp(m_workspace.store, path);
    }
    // On failure a warning is shown and the setting keeps its old path.
    if (!result.Ok()) {
        m_boxes.ShowMessage(this, MessageKind::Warning, QStringLiteral("GRASP"),
                            FromCodePage(ExportErrorText(result.failure)));
        return;
    }
    // Only after a successful export is the path stored and the use counted.
    m_workspace.settings.Edit([&](SettingsEditor& editor) {
        kGraspFile.Write(editor, path);
        editor.CountUse("Grasp");
    });
    m_boxes.ShowMessage(this, MessageKind::Information, QStringLiteral("GRASP"),
                        FromCodePage(GraspDoneText(result)));
}

void MainWindow::ExportEaseaconFile() {
    // Shown before the save dialog, so the naming rules are known while a name is being chosen.
    m_boxes.ShowMessage(
        this, MessageKind::Information, QStringLiteral("Convert"),
        QStringLiteral("File name maximum 8 characters.\r\nDo not use space, or any "
                       "of the following characters  :?*\\./!,\r\nor Easeacon "
                       "program will not be able to load your condition."));
    const ProposedFile proposed = LastPath(m_workspace, kEaseaconFile, "Default.Tst");
    const std::string path =
        m_files.GetFileName(this, true, "Easeacon Files (*.Tst)|*.Tst|All Files (*.*)|*.*",
                            proposed.folder, proposed.name);
    // The hazardous file beside it is named after it and may be the plan.
    if (path.empty() || RefuseLoadedPlan(this, m_boxes, m_workspace, HazardousPathFor(path)))
        return;
    EaseaconResult result;
    {
        BusyCursor busy;
        // The progress scale is the container count plus 15; for example, 200 containers give a
        // scale of 215. It is cleared inside the same block, so the bar is empty again before the
        // result is shown.
        ProgressScale(m_workspace.store.ContainerCount() + 15);
        result = ExportEaseacon(m_workspace.store, path);
        ProgressClear();
    }
    if (result.Ok())
        m_boxes.ShowMessage(this, MessageKind::Information, QStringLiteral("Convert"),
                            FromCodePage(EaseaconDoneText(result)));
    else
        m_boxes.ShowMessage(
            this, result.failure.DiskFull() ? MessageKind::Critical : MessageKind::Information,
            QStringLiteral("Convert"), FromCodePage(EaseaconErrorText(result)));
    // Kept and counted after an error too, so the next attempt proposes it.
    m_workspace.settings.Edit([&](SettingsEditor& editor) {
        kEaseaconFile.Write(editor, path);
        editor.CountUse("EaseaLink");
    });
}

}  // namespace quaymark
