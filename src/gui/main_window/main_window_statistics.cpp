// The main window's Statistics menu: the windows it opens over the plan.
#include "gui/main_window/main_window.h"
#include "gui/preview/direct_print.h"
#include "gui/reports/container_type_summary_window.h"
#include "gui/reports/general_statistics_window.h"
#include "gui/reports/load_port_summary_window.h"
#include "gui/reports/transversal_weight_window.h"

namespace quaymark {

void MainWindow::OpenGeneralStatistics(bool tonnage) {
    ShowModal<GeneralStatisticsWindow>(
        SummaryWindowSources{m_workspace, m_boxes, Preview(PreviewKind::Statistics)}, tonnage);
}

void MainWindow::OpenContainerTypeSummary() {
    // Its one page goes to the printer without a preview.
    ShowModal<ContainerTypeSummaryWindow>(
        SummaryWindowSources{m_workspace, m_boxes, [this](PagedReport& report) {
                                 PrintDirectly(this, m_workspace, report, m_boxes, m_files);
                             }});
}

void MainWindow::OpenTransversalWeights() {
    ShowModal<TransversalWeightWindow>(
        SummaryWindowSources{m_workspace, m_boxes, Preview(PreviewKind::Statistics)});
}

void MainWindow::OpenLoadPortSummary() {
    ShowModal<LoadPortSummaryWindow>(
        SummaryWindowSources{m_workspace, m_boxes, Preview(PreviewKind::Statistics)});
}

}  // namespace quaymark
