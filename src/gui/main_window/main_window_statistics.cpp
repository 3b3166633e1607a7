// The main window's Statistics menu: the windows it opens over the plan.
#include <QMenu>

#include "gui/main_window/filter_list_popup.h"
#include "gui/main_window/main_window.h"
#include "gui/preview/direct_print.h"
#include "gui/preview/report_preview.h"
#include "gui/reports/container_type_summary_window.h"
#include "gui/reports/general_statistics_window.h"
#include "gui/reports/load_port_summary_window.h"
#include "gui/reports/transversal_weight_window.h"

namespace quaymark {

namespace {

// The windows of this menu are modal over the main window.
template <typename Window, typename... Extra>
void OpenModal(QWidget* owner, SummaryWindowSources sources, Extra... extra) {
    Window window(std::move(sources), extra..., owner);
    window.exec();
}

}  // namespace

ReportPreviewOpener MainWindow::StatisticsPreview() {
    return [this](PagedReport& report) {
        ShowReportPreview(this, m_workspace, report, PreviewKind::Statistics, m_boxes, m_files);
    };
}

void MainWindow::OpenGeneralStatistics(bool tonnage) {
    if (!m_menus.statistics->menuAction()->isEnabled()) return;
    m_filterList->hide();
    OpenModal<GeneralStatisticsWindow>(this, {m_workspace, m_boxes, StatisticsPreview()}, tonnage);
}

void MainWindow::OpenContainerTypeSummary() {
    if (!m_menus.statistics->menuAction()->isEnabled()) return;
    m_filterList->hide();
    // Its one page goes to the printer without a preview.
    OpenModal<ContainerTypeSummaryWindow>(this, {m_workspace, m_boxes, [this](PagedReport& report) {
                                                     PrintDirectly(this, m_workspace, report,
                                                                   m_boxes, m_files);
                                                 }});
}

void MainWindow::OpenTransversalWeights() {
    if (!m_menus.statistics->menuAction()->isEnabled()) return;
    m_filterList->hide();
    OpenModal<TransversalWeightWindow>(this, {m_workspace, m_boxes, StatisticsPreview()});
}

void MainWindow::OpenLoadPortSummary() {
    if (!m_menus.statistics->menuAction()->isEnabled()) return;
    m_filterList->hide();
    OpenModal<LoadPortSummaryWindow>(this, {m_workspace, m_boxes, StatisticsPreview()});
}

}  // namespace quaymark
