/*
 * Holds the loading steps shared by commands that open a plan. Reference data is read, the status
 * text is set, and the plan is opened through OpenPlan with a console UI; every problem goes to
 * standard error. The file also holds the --input-format option, the pane printer used by decode,
 * and the parser for FROM-TO page ranges.
 */
#include "cli/plan_loading.h"

#include <iostream>
#include <stdexcept>

#include "cli/console_ui.h"
#include "cli/terminal_text.h"
#include "session/open_plan.h"
#include "session/startup.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

void LoadReferenceData(Workspace& workspace) {
    // A failed ports or types file is reported but does not stop the load.
    auto ports = workspace.reference.LoadPorts(workspace.DataFile("ISOPorts.dat"));
    if (!ports.Ok()) std::cerr << ForTerminal(ports.Reason()) << '\n';
    auto types = workspace.reference.LoadIsoTypes(workspace.DataFile("ISOTypes.Dat"));
    if (!types.Ok()) std::cerr << ForTerminal(types.Reason()) << '\n';
    for (const auto& warning : MissingReferenceWarnings(workspace.reference)) {
        std::cerr << ForTerminal(warning) << '\n';
    }
}

}  // namespace

void InputFormatOption::AddTo(CLI::App& command) {
    command.add_option("--input-format", name, "baplie (colon records included) or rkem")
        ->check(CLI::IsMember({"baplie", "rkem"}));
}

PlanFormat InputFormatOption::Format() const {
    // Any name other than "rkem" maps to Baplie.
    return name == "rkem" ? PlanFormat::Rkem : PlanFormat::Baplie;
}

int LoadPlanForCommand(CommandRun& run, const std::string& file, PlanFormat format) {
    LoadReferenceData(run.workspace);
    run.console.SetStatusText(StatusText::Middle, "Decoding file :  " + file);
    SessionUi ui = run.console.Ui();
    const OpenPlanResult result = OpenPlan(run.workspace, ui, file, nullptr, format);
    // A settings error is reported but does not decide whether the load succeeded.
    if (!result.settingsError.empty()) std::cerr << ForTerminal(result.settingsError) << '\n';
    if (result.Loaded()) return kExitLoaded;
    // A read error is reported with the file name; otherwise the decode report's message is
    // printed.
    if (!result.readError.empty()) {
        std::cerr << "Cannot read " << ForTerminal(file) << ": " << result.readError << '\n';
    } else {
        std::cerr << ForTerminal(result.report.message) << '\n';
    }
    return kExitNotLoaded;
}

void PrintPanes(const ConsoleUi& console) {
    std::string pane = ForTerminal(console.MessagePane());
    // Adds a newline when one is missing, so a blank line always separates the message pane from
    // the summary pane.
    if (!pane.empty() && pane.back() != '\n') pane += '\n';
    std::cout << pane << '\n' << ForTerminal(console.SummaryPane());
}

bool ReadPageRange(const std::string& text, int& from, int& to) {
    const std::size_t dash = text.find('-');
    try {
        std::size_t used = 0;
        // used must reach the dash, or the end when there is no dash, so trailing text such as
        // "2x" is refused. "5" alone gives from = to = 5.
        from = std::stoi(text.substr(0, dash), &used);
        if (used != (dash == std::string::npos ? text.size() : dash)) return false;
        to = dash == std::string::npos ? from : std::stoi(text.substr(dash + 1), &used);
        if (dash != std::string::npos && used != text.size() - dash - 1) return false;
    } catch (const std::exception&) {
        // stoi throws on an empty or non-numeric part, as in "-3", where the part before the dash
        // is empty.
        return false;
    }
    return from >= 1 && to >= from;
}

}  // namespace quaymark
