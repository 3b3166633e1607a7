#pragma once

#include <string>

#include "session/open_plan.h"

namespace quaymark {

struct Workspace;

// The folder where the open dialog of the format's File menu entry starts:
// the folder of the last file of that format read, else the program folder.
// Opening a plan writes it; nothing else knows its key.
std::string LastPlanFolder(const Workspace& workspace, PlanFormat format);

}  // namespace quaymark
