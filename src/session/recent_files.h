#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "platform/questions.h"
#include "session/workspace.h"
#include "store/cargo_store.h"

namespace quaymark {

// The four recent-file entries of the File menu (&1 to &4): a caption per
// entry, kept in keys Item0-Item3 of section Recent, and a byte copy of the
// file per entry, "Recent0.Bpr" to "Recent3.Bpr" in the program folder.
// Entry 0 is the newest. A voyage is known by its caption, so decoding the
// same voyage again changes nothing, whatever file it came from.
class RecentFiles {
  public:
    static constexpr int kCount = 4;

    explicit RecentFiles(Workspace& workspace);

    // Reads the captions from the configuration file (start-up).
    void Load();

    const std::string& Caption(int k) const { return m_captions.at(k); }
    // An entry is shown when its caption is longer than 2 characters.
    bool Visible(int k) const { return m_captions.at(k).size() > 2; }
    // The separator above "E&xit" is shown with the first visible entry.
    bool SeparatorVisible() const;
    // The menu item text: "&" + (k + 1) + " " + caption.
    std::string MenuCaption(int k) const;
    // "Recent" + k + ".Bpr"
    static std::string CopyName(int k);
    std::filesystem::path CopyPath(int k) const;

    // The caption of the loaded plan: HeaderInfo 27 + two blanks + the text
    // after the last ":" of HeaderInfo 18, 26 and 15 ("place - loading/discharge").
    static std::string CaptionOf(const CargoStore& store);

    // AddRecentFile: a BAPLIE file at path was decoded with containers. Counts
    // Files; a new caption moves the entries down, becomes entry 0, and path
    // is copied (atomically) to "Recent0.Bpr", which becomes the workspace's
    // current BAPLIE copy. A failing write is told to the user. Captions are
    // compared without regard to case or surrounding blanks, as the
    // configuration file gives them back trimmed.
    void AddRecentFile(const std::string& path, Questions& questions);

  private:
    // Returns what failed, or an empty text.
    SettingsSave WriteCaptions();

    Workspace& m_workspace;
    std::array<std::string, kCount> m_captions;
};

}  // namespace quaymark
