/*
 * Holds the state of the Ports Mapping dialog: the chosen field index, one entry per distinct
 * value of that field, and two flags. The constructor lists the values of field 0. Map records
 * answers and enables saving. Save remaps the store's containers and then rewrites the recent
 * copy. ChooseField offers to save any pending answers before it lists the values of the new
 * field.
 */
#include "session/ports_mapping.h"

#include "platform/file_helpers.h"
#include "platform/text_helpers.h"

namespace quaymark {

PortsMapping::PortsMapping(Workspace& workspace, SessionUi& ui) : m_workspace(workspace), m_ui(ui) {
    FillEntries();
}

std::vector<std::string> PortsMapping::Explanation() const {
    return {"You may change fields in BAPLIE file in order to get correct statistical data!",
            "",
            "For example if file contains discharge port ANR and BNANR and we know that both "
            "means Antwerp, you may change all occurances of ANR to BNANR to get correct number "
            "of containers.",
            "",
            "Changes will be saved in recent file:",
            m_workspace.currentBapliePath,
            "in program folder, original file is not changed."};
}

std::string_view PortsMapping::FieldName() const { return RemappableFields()[m_choice].name; }

void PortsMapping::ChooseField(int choice) {
    // A choice out of range is ignored and changes no state.
    if (choice < 0 || choice >= static_cast<int>(RemappableFields().size())) return;
    // The question appears only when there are unsaved answers; any answer other than Yes drops
    // them when FillEntries rebuilds the list.
    if (m_saveEnabled &&
        m_ui.questions.ShowMessage(MessageKind::Question, "Quaymark",
                                   "Do you want to update BAPLIE file for current changes!") ==
            MessageAnswer::Yes)
        Save();
    m_saveEnabled = false;
    m_choice = choice;
    FillEntries();
}

std::string PortsMapping::EntryText(const ValueMapping& entry) {
    return entry.oldValue + " -> " + entry.newValue;
}

std::string PortsMapping::MapPrompt(int entry) const {
    // at() throws for an entry out of range, whereas Map ignores one.
    return "Please enter new value for " + m_entries.at(entry).oldValue;
}

void PortsMapping::Map(int entry, std::string_view answer) {
    // An empty answer or an entry out of range leaves the entry and the save flag unchanged.
    if (entry < 0 || entry >= static_cast<int>(m_entries.size()) || answer.empty()) return;
    m_entries[entry].newValue = ToUpperAscii(answer);
    m_saveEnabled = true;
}

std::filesystem::path PortsMapping::RecentCopy() const {
    // Without a BAPLIE path the result is empty, which Save treats as a missing copy.
    if (m_workspace.currentBapliePath.empty()) return {};
    return m_workspace.programFolder / m_workspace.currentBapliePath;
}

void PortsMapping::Save() {
    const std::filesystem::path copy = RecentCopy();
    const bool copyExists = !copy.empty() && FileExists(copy);
    // A missing copy only warns: the containers in memory are still remapped.
    if (!copyExists) {
        m_ui.questions.ShowMessage(MessageKind::Warning, "Quaymark",
                                   "Recent file not found, field mapping will not be saved!");
    }
    RemapContainers(m_workspace.store, RemappableFields()[m_choice].field, m_entries);
    if (copyExists) RewriteRecentCopy(copy);
    m_workspace.settings.CountUse("Mapping");
    // m_saved stays true for the rest of the dialog, even after later choices.
    m_saved = true;
    m_saveEnabled = false;
}

void PortsMapping::RewriteRecentCopy(const std::filesystem::path& copy) {
    // The copy is read without a size limit.
    FileRead file = ReadFile(copy);
    std::string error = file.error;
    if (file.Ok()) {
        const RemappedBytes remapped =
            RemapSegments(file.bytes, RemappableFields()[m_choice], m_entries);
        // The copy is written only when at least one segment changed; with no change there is no
        // write and no warning.
        if (remapped.replaced > 0) error = WriteFileAtomically(copy, remapped.bytes).Reason();
    }
    // Both read errors and write errors reach the user here.
    if (!error.empty()) {
        m_ui.questions.ShowMessage(
            MessageKind::Warning, "Quaymark",
            "The recent file " + copy.string() + " could not be updated: " + error);
    }
}

void PortsMapping::FillEntries() {
    // Each distinct value starts with an empty new value until Map sets one.
    m_entries.clear();
    for (std::string& value : m_workspace.store.DistinctValues(RemappableFields()[m_choice].field))
        m_entries.push_back({std::move(value), ""});
}

}  // namespace quaymark
