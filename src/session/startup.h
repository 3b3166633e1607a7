#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/questions.h"
#include "session/open_plan.h"
#include "session/session_ui.h"
#include "session/workspace.h"

namespace quaymark {

// Where a run reads the time: seconds of a steady clock for the time of use
// (a run across midnight never subtracts) and today's date for Install.
// Tests plug in their own.
struct RunClock {
    std::function<double()> seconds;
    std::function<std::chrono::year_month_day()> today;
};
RunClock SystemRunClock();

// "Sun, 13 Dec 2026": English day and month abbreviations whatever the locale.
std::string InstallDateText(const std::chrono::year_month_day& date);

// Creates the configuration file when it is missing (";QUAYMARK configuration
// file", "[Config]", "", "[Recent]", "", "[Counts]", "", each + CR LF), written
// completely or not at all. Returns what failed, or an empty text.
Outcome EnsureConfigurationFile(const std::filesystem::path& file);

// The warnings for a missing port table and a missing ISO type table, in the
// order start-up shows them.
std::vector<std::string> MissingReferenceWarnings(const ReferenceData& reference);

// The usage figures of the About box, as texts.
struct AboutFigures {
    std::string installed;  // Install
    std::string started;    // Run + " times"
    std::string timeUsed;   // Time + the minutes of this run + " min"
    std::string files;      // Files
};

// The program's start-up steps that need no window, and its exit. One object
// lives as long as the program; it takes StartTime when made.
class ProgramRun {
  public:
    ProgramRun(Workspace& workspace, RunClock clock = SystemRunClock());

    // EnsureConfigurationFile, then Install := today when empty and one more
    // Run, in one save. Returns what to tell the user once (a file that
    // cannot be read and is left alone, or a failed save), or an empty text.
    std::string PrepareConfiguration();
    // The warnings for a missing port table and a missing ISO type table.
    void WarnMissingReference(Questions& questions) const;
    // The command line: one leading and one trailing double quote removed; an
    // existing file is decoded ("Loading file " + path in the middle status
    // text), else the critical box path + CR LF + "Not Found !". An empty
    // command line does nothing.
    void OpenCommandLine(std::string_view commandLine, SessionUi& ui, RecentFiles* recent);

    // Minutes since StartTime, rounded halves to even.
    long long MinutesOfRun() const;
    AboutFigures About() const;
    // ExitProgram's bookkeeping: Time += the minutes of this run, written with
    // one leading blank, and "Analyse.Txt" of the program folder deleted.
    void ExitProgram();

  private:
    Workspace& m_workspace;
    RunClock m_clock;
    double m_startSeconds;
};

}  // namespace quaymark
