// The main window's Options > Create Query and Analyse Container data.
#include <QAction>
#include <QMenu>
#include <QPoint>

#include "gui/common/container_window.h"
#include "gui/main_window/filter_list_popup.h"
#include "gui/main_window/main_window.h"
#include "gui/preview/report_preview.h"
#include "gui/query/analysis_window.h"
#include "gui/query/query_window.h"
#include "session/workspace.h"

namespace quaymark {

void MainWindow::OpenQuery() {
    if (!m_menus.options->menuAction()->isEnabled()) return;
    m_filterList->hide();
    QueryWindow window({m_workspace, [this](const std::string& text) { ShowQueryResult(text); }},
                       this);
    window.exec();
}

void MainWindow::OpenDataAnalysis() {
    if (!m_menus.options->menuAction()->isEnabled()) return;
    m_filterList->hide();
    auto preview = [this](PagedReport& report) {
        ShowReportPreview(this, m_workspace, report, PreviewKind::List, m_boxes, m_files);
    };
    auto describe = [this](int container, const QPoint& at) {
        ShowContainer(this, m_workspace.store, m_workspace.reference, container, at);
    };
    AnalysisWindow window({m_workspace, m_boxes, preview, describe}, this);
    window.exec();
}

}  // namespace quaymark
