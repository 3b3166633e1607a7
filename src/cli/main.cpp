// quaymark-cli: the program's jobs without a window.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <unistd.h>

#include "cli/console_shell.h"
#include "cli/plan_dump.h"
#include "platform/program_folder.h"
#include "platform/windows1252.h"
#include "platform/workspace.h"
#include "readers/baplie_reader.h"
#include "shell/startup.h"

namespace {

using namespace quaymark;

constexpr int kExitLoaded = 0;
constexpr int kExitNotLoaded = 1;
constexpr int kExitUsage = 2;

// Pane texts as a terminal shows them: UTF-8 with LF line ends.
std::string ForTerminal(std::string_view text) {
    std::string out;
    for (char c : Windows1252ToUtf8(text)) {
        if (c != '\r') out += c;
    }
    return out;
}

void LoadReferenceData(Workspace& workspace) {
    auto ports = workspace.reference.LoadPorts(workspace.programFolder / "ISOPorts.dat");
    if (!ports.error.empty()) std::cerr << ForTerminal(ports.error) << '\n';
    auto types = workspace.reference.LoadIsoTypes(workspace.programFolder / "ISOTypes.Dat");
    if (!types.error.empty()) std::cerr << ForTerminal(types.error) << '\n';
    for (const auto& warning : MissingReferenceWarnings(workspace.reference)) {
        std::cerr << ForTerminal(warning) << '\n';
    }
}

// Decodes as the File menu does: the status text announces the file first.
int Decode(Workspace& workspace, ConsoleShell& shell, const std::string& file) {
    LoadReferenceData(workspace);
    shell.SetStatusText(StatusText::Middle, "Decoding file :  " + file);
    DecodeResult result = DecodeBaplie(workspace, shell, file);
    if (result.outcome == DecodeOutcome::Loaded) return kExitLoaded;
    std::string message = result.message.empty() ? shell.MessagePane() : result.message;
    std::cerr << ForTerminal(message) << '\n';
    return kExitNotLoaded;
}

void PrintPanes(const ConsoleShell& shell) {
    std::string pane = ForTerminal(shell.MessagePane());
    if (!pane.empty() && pane.back() != '\n') pane += '\n';
    std::cout << pane << '\n' << ForTerminal(shell.SummaryPane());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quaymark: read container-ship stowage plans (BAPLIE) without a window"};
    app.require_subcommand(1);
    std::string file;
    std::string format = "json";
    auto* decode = app.add_subcommand("decode", "Decode FILE and show the header and decode summary");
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

    const auto folder = LocateProgramFolder(ExecutableFolder(), QUAYMARK_DATA_DIR);
    Workspace workspace(folder);
    ConsoleShell shell;
    const int status = Decode(workspace, shell, file);
    if (decode->parsed()) {
        PrintPanes(shell);
    } else if (status == kExitLoaded) {
        std::cout << (format == "csv" ? DumpCsv(workspace.store) : DumpJson(workspace.store, file));
    }
    return status;
}
