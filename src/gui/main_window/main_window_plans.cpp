#include "gui/main_window/main_window.h"

#include "gui/main_window/filter_list_popup.h"
#include "gui/plans/bay_plan_window.h"
#include "gui/plans/colour_setup_window.h"
#include "gui/plans/full_plan_window.h"
#include "gui/plans/selection_plan_window.h"
#include "gui/preview/print_targets.h"
#include "session/workspace.h"

namespace quaymark {

void MainWindow::OpenBayView() {
    if (m_workspace.store.ContainerCount() == 0) return;
    m_filterList->hide();
    QtPrintTargets targets(m_files, m_workspace);
    QtColourPicker colours;
    const std::string bayFilter = m_containers.State().filterValues[FieldBay];
    BayPlanWindow window({m_workspace, m_boxes, m_files, targets, colours}, bayFilter, this);
    window.exec();
}

void MainWindow::OpenFullCargoPlan() {
    if (m_workspace.store.ContainerCount() == 0) return;
    m_filterList->hide();
    QtPrintTargets targets(m_files, m_workspace);
    QtColourPicker colours;
    FullPlanWindow window({m_workspace, m_boxes, m_files, targets, colours}, this);
    window.exec();
}

void MainWindow::OpenColourSetUp() {
    QtPrintTargets targets(m_files, m_workspace);
    QtColourPicker colours;
    ColourSetupWindow window({m_workspace, m_boxes, m_files, targets, colours}, this);
    window.exec();
}

void MainWindow::OpenBaysPrintout() {
    if (m_workspace.store.ContainerCount() == 0) return;
    m_filterList->hide();
    QtPrintTargets targets(m_files, m_workspace);
    QtColourPicker colours;
    const int shown = m_containers.Table().Rows() - kFirstContainerRow;
    SelectionPlanWindow window({m_workspace, m_boxes, m_files, targets, colours},
                               shown < m_workspace.store.ContainerCount(),
                               FilterCaption(m_containers.State()), this);
    window.exec();
}

}  // namespace quaymark
