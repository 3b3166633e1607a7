// The main window's bay plan windows: Options > Bay View, Full Cargo Plan and
// Color Set Up, and Reports > Bays printout.
#include "gui/main_window/main_window.h"
#include "gui/plans/bay_plan_window.h"
#include "gui/plans/colour_setup_window.h"
#include "gui/plans/full_plan_window.h"
#include "gui/plans/selection_plan_window.h"
#include "gui/preview/print_targets.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

// What every plan window prints, saves and picks colours through.
struct PlanWindowParts {
    PlanWindowParts(FileDialogs& files, Workspace& workspace) : targets(files, workspace) {}
    QtPrintTargets targets;
    QtColourPicker colours;
};

}  // namespace

void MainWindow::OpenBayView() {
    PlanWindowParts parts(m_files, m_workspace);
    ShowModal<BayPlanWindow>(
        PlanWindowServices{m_workspace, m_boxes, m_files, parts.targets, parts.colours},
        m_containers.State().filterValues[FieldBay]);
}

void MainWindow::OpenFullCargoPlan() {
    PlanWindowParts parts(m_files, m_workspace);
    ShowModal<FullPlanWindow>(
        PlanWindowServices{m_workspace, m_boxes, m_files, parts.targets, parts.colours});
}

void MainWindow::OpenColourSetUp() {
    PlanWindowParts parts(m_files, m_workspace);
    ShowModal<ColourSetupWindow>(
        PlanWindowServices{m_workspace, m_boxes, m_files, parts.targets, parts.colours});
}

void MainWindow::OpenBaysPrintout() {
    PlanWindowParts parts(m_files, m_workspace);
    const int shown = m_containers.Table().Rows() - kFirstContainerRow;
    ShowModal<SelectionPlanWindow>(
        PlanWindowServices{m_workspace, m_boxes, m_files, parts.targets, parts.colours},
        shown < m_workspace.store.ContainerCount(), FilterCaption(m_containers.State()));
}

}  // namespace quaymark
