#pragma once

#include <cstdint>
#include <string>

#include "readers/read_report.h"
#include "session/session_ui.h"
#include "session/workspace.h"

namespace quaymark {

class RecentFiles;

// Files above this size are refused before they are read: the largest ships
// give 2-5 MB and a fleet file of 100,000 containers 16 MB, while decoding
// needs about twice the file in memory.
inline constexpr std::uintmax_t kMaxPlanFileBytes = 256u * 1024 * 1024;

// What the user asked to open: the File menu's BAPLIE entry reads BAPLIE
// files and colon-record files (known by their first record), its LoadStar
// entry RKEM lists.
enum class PlanFormat { Baplie, Rkem };
// The reader that read the file.
enum class PlanReader { Baplie, ColonRecords, Rkem };

// How opening a plan ended.
struct OpenPlanResult {
    ReadReport report;
    PlanReader reader = PlanReader::Baplie;
    // Why the file could not be read (it does not exist, a system reason, too
    // large); empty when it was read.
    std::string readError;
    // The plan did not fit in memory; the store is empty again.
    bool outOfMemory = false;
    // What could not be saved in the configuration file, and why; the plan
    // is loaded all the same.
    std::string settingsError;
    double seconds = 0;
    bool Loaded() const { return report.outcome == ReadOutcome::Loaded && !outOfMemory; }
};

// The whole "open a plan" sequence, the same for the window and the command
// line: the store is emptied, the file read and handed to its reader (a
// colon-record file to its own), unrecognised segments logged to "BError.Txt"
// in the program folder, then the panes, title, grids, decode summary and
// header lines are set, and with recent a BAPLIE file joins the recent list.
// Colon-record and RKEM files write no log, join no list and leave no recent
// copy to remap.
OpenPlanResult OpenPlan(Workspace& workspace, SessionUi& ui, const std::string& path,
                        RecentFiles* recent, PlanFormat format = PlanFormat::Baplie);

// File menu entry k: opens the recent copy of entry k; a missing copy gives the
// critical box "Recent file not found !". With containers the title names the
// entry's caption.
OpenPlanResult OpenRecentPlan(Workspace& workspace, SessionUi& ui, RecentFiles& recent, int k);

}  // namespace quaymark
