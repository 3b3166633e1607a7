#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "readers/field_remap.h"
#include "session/session_ui.h"
#include "session/workspace.h"

namespace quaymark {

// The "Ports Mapping" dialog's rules (Options > Remap Fields): the values of
// one field of the loaded plan, what the user maps them to, and the save
// that changes the containers and the recent copy of the file. The file the
// user opened is never written.
class PortsMapping {
  public:
    PortsMapping(Workspace& workspace, SessionUi& ui);

    // The dialog's explanation, one line per entry.
    std::vector<std::string> Explanation() const;

    int FieldChoice() const { return m_choice; }
    std::string_view FieldName() const;
    // Another field: mappings not yet saved are saved when the user says so,
    // else dropped; then the list holds the new field's distinct values.
    void ChooseField(int choice);

    const std::vector<ValueMapping>& Entries() const { return m_entries; }
    // old value + " -> " + new value.
    static std::string EntryText(const ValueMapping& entry);
    std::string MapPrompt(int entry) const;
    // The user's answer for an entry: in capitals; an empty one changes nothing.
    void Map(int entry, std::string_view answer);

    bool SaveEnabled() const { return m_saveEnabled; }
    // The containers get the new values; so does the recent copy when there is
    // one (written to a temporary file and renamed over it).
    void Save();
    // A mapping was saved while the dialog was open: the main window's grids
    // are built again when it closes.
    bool Saved() const { return m_saved; }

    std::filesystem::path RecentCopy() const;

  private:
    void FillEntries();
    void RewriteRecentCopy(const std::filesystem::path& copy);

    Workspace& m_workspace;
    SessionUi& m_ui;
    int m_choice = 0;
    std::vector<ValueMapping> m_entries;
    bool m_saveEnabled = false;
    bool m_saved = false;
};

}  // namespace quaymark
