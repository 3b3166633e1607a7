#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "grid/grid.h"
#include "gui/common/report_window_parts.h"
#include "validation/finding.h"

class QLabel;
class QPlainTextEdit;

namespace quaymark {

class GridView;
class MessageBoxes;
struct Workspace;

// What the Validate window reads and talks through.
struct ValidationWindowSources {
    Workspace& workspace;
    MessageBoxes& boxes;
    // Opens the print preview of the findings; without one, Print stays disabled.
    ReportPreviewOpener preview;
    // Selects a container (by its store number) in the main window's grid.
    std::function<void(int container)> select;
};

// "Validate": every fault of the loaded plan's file, grouped by rule with its
// count, each finding with its segment, line, container and message. A double
// click shows the finding's segment among its neighbours and selects its
// container in the main grid.
class ValidationWindow : public QDialog, public ReportButtonRow {
    Q_OBJECT

  public:
    explicit ValidationWindow(ValidationWindowSources sources, QWidget* parent = nullptr);
    ~ValidationWindow() override;

    const Grid& Findings() const { return m_grid; }
    const std::vector<Finding>& FindingList() const { return m_findings; }
    GridView* FindingsView() const { return m_view; }
    QPlainTextEdit* SegmentText() const { return m_segmentText; }
    QLabel* StatusLabel() const { return m_status; }

    // Reads the plan's file again and validates it against the store.
    void Run();
    // What a double click on a row does.
    void OpenRow(int row);
    void Print();
    void Copy();

  private:
    void CreateControls();

    ValidationWindowSources m_sources;
    std::string m_bytes;
    std::vector<Finding> m_findings;
    Grid m_grid;
    std::string m_statusText;
    GridView* m_view = nullptr;
    QPlainTextEdit* m_segmentText = nullptr;
    QLabel* m_status = nullptr;
};

}  // namespace quaymark
