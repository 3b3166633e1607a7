/*
 * Edits a list of export scenarios through working copies of the current scenario's fields, kind
 * and grid flag. Load copies these out of a scenario and Store copies them back, but they are
 * stored only when Show or Add moves to another scenario while m_changed is set. Name, output file
 * and workbook options are written straight into the scenario. The list is never empty: the
 * constructor adds a default scenario, and DeleteCurrent keeps the last one.
 */
#include "export/scenario_editor.h"

#include <algorithm>

#include "export/export_fields.h"

namespace quaymark {

ScenarioEditor::ScenarioEditor(std::vector<ExportScenario> scenarios)
    : m_scenarios(std::move(scenarios)) {
    if (m_scenarios.empty()) m_scenarios.push_back(DefaultScenario(""));
    Load(0);
}

std::vector<int> ScenarioEditor::Available() const {
    std::vector<int> available;
    for (int field = 0; field < kExportFieldCount; ++field)
        if (std::find(m_selected.begin(), m_selected.end(), field) == m_selected.end())
            available.push_back(field);
    return available;
}

void ScenarioEditor::Load(int index) {
    m_current = index;
    // The index must be valid. Show checks it, and the constructor, Add and DeleteCurrent pass
    // only indexes that exist.
    const ExportScenario& scenario = m_scenarios[index];
    m_selected = scenario.Fields();
    m_kind = scenario.kind;
    m_currentGridOnly = scenario.currentGridOnly != 0;
    m_changed = false;
}

void ScenarioEditor::Show(int index) {
    if (index < 0 || index >= static_cast<int>(m_scenarios.size())) return;
    // Without this Store, edits to the scenario being left would be lost, because Load overwrites
    // the working copies.
    if (m_changed) Store();
    Load(index);
}

void ScenarioEditor::Store() {
    ExportScenario& scenario = m_scenarios[m_current];
    scenario.SetFields(m_selected);
    scenario.kind = m_kind;
    scenario.currentGridOnly = m_currentGridOnly ? 1 : 0;
}

void ScenarioEditor::SetKind(ExportKind kind) {
    m_kind = kind;
    m_changed = true;
}

void ScenarioEditor::SetCurrentGridOnly(bool only) {
    m_currentGridOnly = only;
    m_changed = true;
}

void ScenarioEditor::Select(int field) {
    if (field < 0 || field >= kExportFieldCount ||
        std::find(m_selected.begin(), m_selected.end(), field) != m_selected.end())
        return;
    m_selected.push_back(field);
    m_changed = true;
}

void ScenarioEditor::Deselect(int field) {
    const auto found = std::find(m_selected.begin(), m_selected.end(), field);
    if (found == m_selected.end()) return;
    m_selected.erase(found);
    m_changed = true;
}

void ScenarioEditor::SelectAll() {
    // Appends the unselected fields after the selected ones, in index order.
    for (int field : Available()) m_selected.push_back(field);
    m_changed = true;
}

void ScenarioEditor::DeselectAll() {
    m_selected.clear();
    m_changed = true;
}

void ScenarioEditor::MoveSelectedRow(int from, int to) {
    const int last = static_cast<int>(m_selected.size()) - 1;
    to = std::min(to, last);
    // The target row is clamped to the last row, so with [3, 7, 9], moving row 0 to 5 gives [7, 9,
    // 3]. A negative or out-of-range source row does nothing.
    if (from == to || from < 0 || from > last || to < 0) return;
    const int field = m_selected[from];
    m_selected.erase(m_selected.begin() + from);
    m_selected.insert(m_selected.begin() + to, field);
    m_changed = true;
}

bool ScenarioEditor::Add(std::string_view name) {
    if (name.empty()) return false;
    if (m_changed) Store();
    m_scenarios.push_back(NewScenario(name));
    Load(static_cast<int>(m_scenarios.size()) - 1);
    return true;
}

bool ScenarioEditor::Rename(std::string_view name) {
    if (name.empty()) return false;
    m_scenarios[m_current].name = name;
    return true;
}

void ScenarioEditor::DeleteCurrent() {
    if (m_scenarios.size() <= 1) return;
    m_scenarios.erase(m_scenarios.begin() + m_current);
    // Any unstored edits belonged to the deleted scenario, and the first scenario is shown next.
    Load(0);
}

void ScenarioEditor::SetOutputFile(std::string_view path) {
    m_scenarios[m_current].outputFile = path;
}

void ScenarioEditor::SetExcelOptions(const ExcelOptions& options) {
    m_scenarios[m_current].excel = options;
    m_changed = true;
}

std::string FieldNote(int field) {
    // Returns "n/a" for an index out of range; field 7, for example, shows the dBase name WEIGHT
    // and the width 18.
    if (field < 0 || field >= kExportFieldCount) return "n/a";
    const ExportField& exportField = ExportFields()[field];
    return "Field Name : " + std::string(exportField.dbfName) +
           "  Lenght : " + std::to_string(exportField.width);
}

}  // namespace quaymark
