#pragma once

#include "grid/grid.h"
#include "session/session_ui.h"
#include "session/workspace.h"
#include "statistics/port_summary.h"

namespace quaymark {

// The main window's port summary after a load: FillMainGrid on the workspace's
// plan, then the right status text "Ports : " + the number of port rows.
PortSummaryFacts ShowPortSummary(Workspace& workspace, Grid& grid, SessionUi& ui);

}  // namespace quaymark
