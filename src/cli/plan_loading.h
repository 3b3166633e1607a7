#pragma once

#include <string>

#include "cli/cli_command.h"
#include "session/open_plan.h"

namespace quaymark {

// What --input-format names: "baplie" (colon-record files are known by their
// first record) or "rkem" (a LoadStar list). Every command that opens a plan
// declares it.
struct InputFormatOption {
    std::string name = "baplie";
    void AddTo(CLI::App& command);
    PlanFormat Format() const;
};

// Loads the reference data and opens file as the File menu does (the status
// text announces the file first); problems go to standard error. Returns
// kExitLoaded or kExitNotLoaded.
int LoadPlanForCommand(CommandRun& run, const std::string& file,
                       PlanFormat format = PlanFormat::Baplie);

// The header and decode summary panes as the window would show them.
void PrintPanes(const ConsoleUi& console);

// "FROM-TO", or one page "N", both from 1 with FROM not above TO.
bool ReadPageRange(const std::string& text, int& from, int& to);

}  // namespace quaymark
