/*
 * Keeps the File menu's recent-file list in step with the configuration file and the Recent*.Bpr
 * copies. Load fills the four captions from section Recent. AddRecentFile takes its caption from
 * the workspace's store, so the plan must already be decoded into it. It then shifts captions and
 * copies down one place together, and saves all four captions at once through WriteCaptions.
 */
#include "session/recent_files.h"

#include <optional>

#include "platform/file_helpers.h"
#include "platform/numbers.h"
#include "platform/text_helpers.h"

namespace quaymark {

namespace fs = std::filesystem;

namespace {

constexpr int kCaptionReadSize = 60;

std::string ItemKey(int k) { return "Item" + IntText(k); }

}  // namespace

RecentFiles::RecentFiles(Workspace& workspace) : m_workspace(workspace) {}

void RecentFiles::Load() {
    for (int k = 0; k < kCount; ++k)
        m_captions[k] =
            m_workspace.settings.ReadSetting("Recent", ItemKey(k), "", kCaptionReadSize);
}

bool RecentFiles::SeparatorVisible() const {
    for (int k = 0; k < kCount; ++k)
        if (Visible(k)) return true;
    return false;
}

std::string RecentFiles::MenuCaption(int k) const {
    return "&" + IntText(k + 1) + " " + Caption(k);
}

std::string RecentFiles::CopyName(int k) { return "Recent" + IntText(k) + ".Bpr"; }

fs::path RecentFiles::CopyPath(int k) const { return m_workspace.programFolder / CopyName(k); }

std::string RecentFiles::CaptionOf(const CargoStore& store) {
    const auto& header = store.HeaderInfo();
    // The text after the label's colon keeps its leading blank.
    return header[27] + "  " + std::string(TextAfterLastColon(header[18])) + " - " +
           std::string(TextAfterLastColon(header[26])) + "/" +
           std::string(TextAfterLastColon(header[15]));
}

void RecentFiles::AddRecentFile(const std::string& path, Questions& questions) {
    const std::string caption = CaptionOf(m_workspace.store);
    // Files is counted before the duplicate check, so reopening a listed voyage still counts as a
    // use.
    m_workspace.settings.CountUse("Files");
    // A caption matching any of the four listed ones leaves both the captions and the copies as
    // they are.
    for (const std::string& known : m_captions)
        if (EqualsNoCase(TrimBlanks(known), TrimBlanks(caption))) return;

    // Read before the copies move: path may itself be one of them.
    const FileRead bytes = ReadFile(path);
    if (!bytes.Ok()) {
        questions.ShowMessage(MessageKind::Warning, "Quaymark",
                              "Cannot read " + path + ": " + bytes.error +
                                  "\r\nThe recent file list is not changed.");
        return;
    }

    // Removing the oldest copy frees Recent3.Bpr for the rename of Recent2.Bpr below.
    DeleteFile(CopyPath(kCount - 1));
    // Shifts from the bottom up so each caption is copied before it is overwritten; the old entry
    // 3 falls off.
    for (int k = kCount - 1; k > 0; --k) m_captions[k] = m_captions[k - 1];
    m_captions[0] = caption;
    // A configuration file the program cannot read was warned of at start-up.
    if (const SettingsSave saved = WriteCaptions();
        !saved.Ok() && m_workspace.settings.ReadProblem().empty())
        questions.ShowMessage(MessageKind::Warning, "Quaymark", saved.error);
    // Renames run from the highest index down, so Recent2 becomes Recent3 before Recent1 takes the
    // name Recent2; a missing copy is skipped and rename errors are ignored.
    for (int k = kCount - 1; k > 0; --k) {
        std::error_code ignored;
        if (fs::exists(CopyPath(k - 1), ignored)) fs::rename(CopyPath(k - 1), CopyPath(k), ignored);
    }
    if (const Outcome copied = WriteFileAtomically(CopyPath(0), bytes.bytes); !copied.Ok()) {
        questions.ShowMessage(MessageKind::Warning, "Quaymark", copied.Reason());
        return;
    }
    // Only a successful write makes the copy the current BAPLIE file, stored by name rather than
    // full path.
    m_workspace.currentBapliePath = CopyName(0);
}

SettingsSave RecentFiles::WriteCaptions() {
    return m_workspace.settings.Edit([this](SettingsEditor& editor) {
        for (int k = 0; k < kCount; ++k) editor.Write("Recent", ItemKey(k), m_captions[k]);
    });
}

}  // namespace quaymark
