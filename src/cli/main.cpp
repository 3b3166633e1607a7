// quaymark-cli: the program's jobs without a window.
#include <CLI/CLI.hpp>

#include <iostream>
#include <new>
#include <stdexcept>

#include "cli/console_ui.h"
#include "cli/terminal_text.h"
#include "export/plan_dump.h"
#include "platform/program_folder.h"
#include "session/open_plan.h"
#include "session/startup.h"
#include "session/workspace.h"

namespace {

using namespace quaymark;

constexpr int kExitLoaded = 0;
constexpr int kExitNotLoaded = 1;
constexpr int kExitUsage = 2;

void LoadReferenceData(Workspace& workspace) {
    auto ports = workspace.reference.LoadPorts(workspace.DataFile("ISOPorts.dat"));
    if (!ports.error.empty()) std::cerr << ForTerminal(ports.error) << '\n';
    auto types = workspace.reference.LoadIsoTypes(workspace.DataFile("ISOTypes.Dat"));
    if (!types.error.empty()) std::cerr << ForTerminal(types.error) << '\n';
    for (const auto& warning : MissingReferenceWarnings(workspace.reference)) {
        std::cerr << ForTerminal(warning) << '\n';
    }
}

// Opens as the File menu does: the status text announces the file first.
int Decode(Workspace& workspace, ConsoleUi& console, const std::string& file) {
    LoadReferenceData(workspace);
    console.SetStatusText(StatusText::Middle, "Decoding file :  " + file);
    SessionUi ui = console.Ui();
    const OpenPlanResult result = OpenPlan(workspace, ui, file, nullptr);
    if (!result.settingsError.empty()) std::cerr << ForTerminal(result.settingsError) << '\n';
    if (result.Loaded()) return kExitLoaded;
    if (!result.readError.empty()) {
        std::cerr << "Cannot read " << ForTerminal(file) << ": " << result.readError << '\n';
    } else {
        std::cerr << ForTerminal(result.report.message) << '\n';
    }
    return kExitNotLoaded;
}

void PrintPanes(const ConsoleUi& console) {
    std::string pane = ForTerminal(console.MessagePane());
    if (!pane.empty() && pane.back() != '\n') pane += '\n';
    std::cout << pane << '\n' << ForTerminal(console.SummaryPane());
}

int Run(const std::string& file, bool decodeOnly, const std::string& format) {
    const std::filesystem::path executable = ExecutableFolder();
    Workspace workspace(LocateProgramFolder(executable));
    workspace.dataFolder = LocateDataFolder(executable, QUAYMARK_DATA_DIR);
    ConsoleUi console;
    const int status = Decode(workspace, console, file);
    if (decodeOnly) {
        PrintPanes(console);
    } else if (status == kExitLoaded) {
        std::cout << (format == "csv" ? DumpCsv(workspace.store) : DumpJson(workspace.store, file));
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quaymark: read container-ship stowage plans (BAPLIE) without a window"};
    app.require_subcommand(1);
    std::string file;
    std::string format = "json";
    auto* decode =
        app.add_subcommand("decode", "Decode FILE and show the header and decode summary");
    decode->add_option("FILE", file, "BAPLIE file")->required();
    auto* dump = app.add_subcommand("dump", "Decode FILE and print every container");
    dump->add_option("FILE", file, "BAPLIE file")->required();
    dump->add_option("--format", format, "json or csv")->check(CLI::IsMember({"json", "csv"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kExitUsage;
    }
    // A plan that does not fit in memory is a refused file, never an abort.
    try {
        return Run(file, decode->parsed(), format);
    } catch (const std::bad_alloc&) {
        std::cerr << "Not enough memory for " << ForTerminal(file) << '\n';
    } catch (const std::length_error&) {
        std::cerr << "Not enough memory for " << ForTerminal(file) << '\n';
    }
    return kExitNotLoaded;
}
