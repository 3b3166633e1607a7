#pragma once

#include <QDialog>

#include <string>

#include "compare/comparison_grid.h"
#include "compare/plan_comparison.h"
#include "grid/grid.h"
#include "gui/common/report_window_parts.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace quaymark {

class CargoStore;
class GridView;
class MessageBoxes;
struct Workspace;

// What the comparison window compares and talks through: the loaded plan is
// the old one, the other file's plan the new one.
struct CompareWindowSources {
    Workspace& workspace;
    const CargoStore& newPlan;
    std::string newFile;
    MessageBoxes& boxes;
    // Without one, Print stays disabled.
    ReportPreviewOpener preview;
};

// "Compare Plans": the counts, the differences in a grid with their kind, the
// kind filter, and the selected unit's description in each plan side by side;
// Print, Copy, Excel-> and Close as every report window has them.
class CompareWindow : public QDialog, public ReportButtonRow {
    Q_OBJECT

  public:
    explicit CompareWindow(CompareWindowSources sources, QWidget* parent = nullptr);
    ~CompareWindow() override;

    const PlanComparison& Comparison() const { return m_comparison; }
    const Grid& Differences() const { return m_grid; }
    GridView* DifferenceView() const { return m_view; }
    QComboBox* KindBox() const { return m_kindBox; }
    QLabel* CountsLabel() const { return m_counts; }
    QPlainTextEdit* OldDescription() const { return m_oldText; }
    QPlainTextEdit* NewDescription() const { return m_newText; }

    // The buttons' commands and the grid's selection.
    void Print();
    void Copy();
    void TransferToExcel();
    void ShowRow(int row);
    std::string Title() const;

  private:
    void CreateControls();
    void FillGrid();

    CompareWindowSources m_sources;
    PlanComparison m_comparison;
    Grid m_grid;
    GridView* m_view = nullptr;
    QComboBox* m_kindBox = nullptr;
    QLabel* m_counts = nullptr;
    QPlainTextEdit* m_oldText = nullptr;
    QPlainTextEdit* m_newText = nullptr;
};

}  // namespace quaymark
