// The main window's Options > Create Query and Analyse Container data.
#include <QPoint>

#include "gui/common/container_window.h"
#include "gui/main_window/main_window.h"
#include "gui/query/analysis_window.h"
#include "gui/query/query_window.h"
#include "session/workspace.h"

namespace quaymark {

void MainWindow::OpenQuery() {
    ShowModal<QueryWindow>(QueryWindowSources{
        m_workspace, [this](const std::string& text) { ShowQueryResult(text); }});
}

void MainWindow::OpenDataAnalysis() {
    auto describe = [this](int container, const QPoint& at) {
        ShowContainer(this, m_workspace.store, m_workspace.reference, container, at);
    };
    ShowModal<AnalysisWindow>(
        AnalysisWindowSources{m_workspace, m_boxes, Preview(PreviewKind::List), describe});
}

}  // namespace quaymark
