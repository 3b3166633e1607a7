#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>

#include "grid/grid.h"
#include "gui/common/report_window_parts.h"
#include "platform/progress.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace quaymark {

class GridView;
class MessageBoxes;
struct Workspace;

// What the analysis window reads and talks through.
struct AnalysisWindowSources {
    Workspace& workspace;
    MessageBoxes& boxes;
    // Opens the analysis preview; without one, Print stays disabled.
    ReportPreviewOpener preview;
    // The container description window for a container, at a screen point.
    std::function<void(int container, const QPoint& at)> describe;
};

// ctAnalyse: the twelve data checks over every container, one title row per
// check with its count, its findings folded under it. The checks run once,
// when the window first shows; a click on a title row folds or unfolds it, a
// click on a finding describes its container.
class AnalysisWindow : public QDialog, public ReportButtonRow, private Progress {
    Q_OBJECT

  public:
    explicit AnalysisWindow(AnalysisWindowSources sources, QWidget* parent = nullptr);
    ~AnalysisWindow() override;

    const Grid& Analysis() const { return m_analysis; }
    GridView* AnalysisView() const { return m_view; }
    QLabel* StatusLabel() const { return m_status; }
    QLabel* HintLabel() const { return m_hint; }
    QGroupBox* ProgressFrame() const { return m_progressFrame; }
    bool HasRun() const { return m_hasRun; }

    // Runs the checks and fills the table (once per opening, when shown).
    void RunChecks();
    // A left click on a row of the table.
    void ClickRow(int row, const QPoint& at);
    void Print();
    void Copy();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Progress: the window's own bar.
    void ProgressScale(int units) override;
    void ProgressTo(int unit) override;
    void ProgressClear() override;
    void BeginBusy() override {}
    void EndBusy() override {}
    void ProcessEvents() override;

    void CreateControls();

    AnalysisWindowSources m_sources;
    Grid m_analysis;
    std::string m_statusText;
    GridView* m_view = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_hint = nullptr;
    QGroupBox* m_progressFrame = nullptr;
    QProgressBar* m_progress = nullptr;
    bool m_canPrint = false;
    bool m_hasRun = false;
};

}  // namespace quaymark
