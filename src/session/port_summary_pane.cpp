/*
 * Fills the main grid from the loaded plan and reports the number of port rows in the right status
 * pane.
 */
#include "session/port_summary_pane.h"

#include "platform/numbers.h"

namespace quaymark {

PortSummaryFacts ShowPortSummary(Workspace& workspace, Grid& grid, SessionUi& ui) {
    const PortSummaryFacts facts =
        FillMainGrid(workspace.store, workspace.reference, grid, ui.progress);
    // An empty plan leaves the right status text unchanged.
    if (workspace.store.ContainerCount() > 0)
        ui.panes.SetStatusText(StatusText::Right, "Ports : " + IntText(facts.portRows));
    return facts;
}

}  // namespace quaymark
