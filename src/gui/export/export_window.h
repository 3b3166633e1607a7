#pragma once

#include <QDialog>

#include <array>
#include <filesystem>
#include <string>

#include "export/export_failure.h"
#include "export/scenario_editor.h"
#include "grid/grid.h"
#include "platform/progress.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace quaymark {

class FileDialogs;
class GridView;
class MessageBoxes;
struct Workspace;

// ctDBase, "Export": the stored export scenarios, the fields of the shown one
// in export order, its kind and rows, and the export itself. The rules live
// in ScenarioEditor; the window mirrors them.
class ExportWindow : public QDialog, public Progress {
    Q_OBJECT

  public:
    enum Button {
        Export,
        Close,
        MoveSelected,
        MoveAll,
        ReturnSelected,
        ClearAll,
        NewScenario,
        EditName,
        DeleteScenario,
        ExcelOptionsButton,
    };

    ExportWindow(Workspace& workspace, MessageBoxes& boxes, FileDialogs& files,
                 const Grid& containerGrid, QWidget* parent);
    ~ExportWindow() override;

    const ScenarioEditor& Editor() const { return m_editor; }
    const Grid& ScenarioGrid() const { return m_scenarioGrid; }
    GridView* ScenarioView() const { return m_scenarioView; }
    QListWidget* AvailableList() const { return m_available; }
    QListWidget* SelectedList() const { return m_selected; }
    QLabel* FieldNoteLabel() const { return m_fieldNote; }
    QRadioButton* KindButton(ExportKind kind) const {
        return m_kinds[static_cast<std::size_t>(kind)];
    }
    QCheckBox* CurrentGridBox() const { return m_currentGrid; }
    QPushButton* ButtonAt(Button button) const {
        return m_buttons[static_cast<std::size_t>(button)];
    }
    QGroupBox* ProgressFrame() const { return m_progressFrame; }

    // The buttons' commands.
    void ExportScenario();
    void CloseWindow();
    void AddScenario();
    void RenameScenario();
    void DeleteScenarioAsked();
    void EditExcelOptions();
    // The right-button drag of the selected list, from row to row.
    void MoveSelectedRow(int from, int to);

    // Progress: the window's own bar.
    void ProgressScale(int units) override;
    void ProgressTo(int unit) override;
    void ProgressClear() override;
    void BeginBusy() override {}
    void EndBusy() override {}
    void ProcessEvents() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateControls();
    void LoadScenarios();
    void ShowCurrent();
    void ShowLists();
    void ShowGridRow(int index);
    void OnScenarioRow(int row);
    void EnableControls(bool enabled);
    // The save dialog of a kind; the chosen path becomes the scenario's.
    std::string AskOutputFile(std::string_view filter);
    ExportResult RunExport(const std::filesystem::path& path);
    void ExportWorkbook();
    void ExportFile(std::string_view filter);

    Workspace& m_workspace;
    MessageBoxes& m_boxes;
    FileDialogs& m_files;
    const Grid& m_containerGrid;
    ScenarioEditor m_editor;
    Grid m_scenarioGrid;
    GridView* m_scenarioView = nullptr;
    QListWidget* m_available = nullptr;
    QListWidget* m_selected = nullptr;
    QLabel* m_fieldNote = nullptr;
    std::array<QRadioButton*, 4> m_kinds{};
    QCheckBox* m_currentGrid = nullptr;
    std::array<QPushButton*, 10> m_buttons{};
    QGroupBox* m_progressFrame = nullptr;
    QProgressBar* m_progressBar = nullptr;
    int m_dragRow = -1;
    bool m_showing = false;
    bool m_exporting = false;
};

}  // namespace quaymark
