#pragma once

#include "gui/common/report_window_parts.h"

namespace quaymark {

class MessageBoxes;
struct Workspace;

// What a summary window of the Reports and Statistics menus reads its plan
// from and talks through.
struct SummaryWindowSources {
    Workspace& workspace;
    MessageBoxes& boxes;
    // Without one, Print stays disabled.
    ReportPreviewOpener preview;
};

}  // namespace quaymark
