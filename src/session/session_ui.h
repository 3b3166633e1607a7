#pragma once

#include "platform/progress.h"
#include "platform/questions.h"
#include "session/main_panes.h"

namespace quaymark {

// What the open-a-plan sequence and the main window's rules talk to: the main
// window implements all three; the command line and the tests have stand-ins.
struct SessionUi {
    MainPanes& panes;
    Progress& progress;
    Questions& questions;
};

}  // namespace quaymark
