#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export/export_scenario.h"

namespace quaymark {

// The Export window's rules without the window: the stored scenarios, the
// one shown, and its field lists while the user edits them. Edits of the
// lists, kind and current-grid box set the changed flag; Store puts them into
// the current scenario, and showing another scenario stores first.
class ScenarioEditor {
  public:
    explicit ScenarioEditor(std::vector<ExportScenario> scenarios);

    const std::vector<ExportScenario>& Scenarios() const { return m_scenarios; }
    int Current() const { return m_current; }
    const ExportScenario& CurrentScenario() const { return m_scenarios[m_current]; }
    bool Changed() const { return m_changed; }

    // The field indexes of the two lists: selected in export order, available
    // in field order.
    const std::vector<int>& Selected() const { return m_selected; }
    std::vector<int> Available() const;
    ExportKind Kind() const { return m_kind; }
    bool CurrentGridOnly() const { return m_currentGridOnly; }

    // Stores the edits when changed, then shows scenario index.
    void Show(int index);
    // The edits into the current scenario; clears nothing.
    void Store();

    void SetKind(ExportKind kind);
    void SetCurrentGridOnly(bool only);
    // ">" and double click: the field to the end of the selected list.
    void Select(int field);
    // "<" and double click: the field back into the available list.
    void Deselect(int field);
    void SelectAll();
    void DeselectAll();
    // The entry at row from moves to row to; the rows between shift.
    void MoveSelectedRow(int from, int to);

    // "&New Scenario": appended, made current. An empty name does nothing.
    bool Add(std::string_view name);
    // "E&dit Name" of the current scenario. An empty name does nothing.
    bool Rename(std::string_view name);
    // "&Delete Scenario" of the current scenario, with its options; the first
    // scenario becomes current.
    void DeleteCurrent();
    // The output file and options of the current scenario (the Excel options
    // dialog and the save dialog).
    void SetOutputFile(std::string_view path);
    void SetExcelOptions(const ExcelOptions& options);

  private:
    void Load(int index);

    std::vector<ExportScenario> m_scenarios;
    int m_current = 0;
    std::vector<int> m_selected;
    ExportKind m_kind = ExportKind::Dbf;
    bool m_currentGridOnly = false;
    bool m_changed = false;
};

// "Field Name : " + dBase name + "  Lenght : " + width, or "n/a".
std::string FieldNote(int field);

}  // namespace quaymark
