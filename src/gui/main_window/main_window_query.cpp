// The main window's Options > Create Query and Analyse Container data, and
// Tools > Validate Plan.
#include <QPoint>

#include "gui/common/container_window.h"
#include "gui/main_window/main_window.h"
#include "gui/query/analysis_window.h"
#include "gui/query/query_window.h"
#include "gui/validation/validation_window.h"
#include "session/workspace.h"

namespace quaymark {

// Opens the query window modally, and each result text it produces is passed to ShowQueryResult.
void MainWindow::OpenQuery() {
    ShowModal<QueryWindow>(QueryWindowSources{
        m_workspace, [this](const std::string& text) { ShowQueryResult(text); }});
}

void MainWindow::OpenDataAnalysis() {
    // The analysis window calls this to open a container's window at the point it passes.
    auto describe = [this](int container, const QPoint& at) {
        ShowContainer(this, m_workspace.store, m_workspace.reference, container, at);
    };
    // The analysis window gets the workspace, the message boxes, the list preview and the describe
    // callback.
    ShowModal<AnalysisWindow>(
        AnalysisWindowSources{m_workspace, m_boxes, Preview(PreviewKind::List), describe});
}

void MainWindow::OpenValidation() {
    auto select = [this](int container) {
        // Looks up the container's id field; a container whose id is empty opens nothing.
        const std::string id(m_workspace.store.Field(container, FieldContainerId));
        if (!id.empty()) ShowContainerById(id);
    };
    ShowModal<ValidationWindow>(
        ValidationWindowSources{m_workspace, m_boxes, Preview(PreviewKind::List), select});
}

}  // namespace quaymark
