// quaymark-cli: the program's jobs without a window.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

#include "cli/check_command.h"
#include "cli/cli_command.h"
#include "cli/compare_command.h"
#include "cli/console_ui.h"
#include "cli/convert_command.h"
#include "cli/export_command.h"
#include "cli/plan_commands.h"
#include "cli/query_command.h"
#include "cli/remap_command.h"
#include "cli/repair_command.h"
#include "cli/stats_command.h"
#include "cli/terminal_text.h"
#include "cli/validate_command.h"
#include "platform/open_plan_guard.h"
#include "platform/program_folder.h"
#include "session/workspace.h"

#ifdef QUAYMARK_WITH_REPORTS
#include "cli/plan_command.h"
#include "cli/report_command.h"
#endif

namespace {

using namespace quaymark;

// Every subcommand, one line each.
std::vector<std::unique_ptr<CliCommand>> AllCommands() {
    // Subcommands are added to the parser in this order, and main scans them in the same order for
    // the one that was parsed.
    std::vector<std::unique_ptr<CliCommand>> commands;
    commands.push_back(std::make_unique<DecodeCommand>());
    commands.push_back(std::make_unique<DumpCommand>());
    commands.push_back(std::make_unique<QueryCommand>());
    commands.push_back(std::make_unique<CheckCommand>());
    commands.push_back(std::make_unique<ValidateCommand>());
    commands.push_back(std::make_unique<RepairCommand>());
    commands.push_back(std::make_unique<RemapCommand>());
    commands.push_back(std::make_unique<ExportCommand>());
    commands.push_back(std::make_unique<ConvertCommand>());
    commands.push_back(std::make_unique<StatsCommand>());
    commands.push_back(std::make_unique<CompareCommand>());
#ifdef QUAYMARK_WITH_REPORTS
    commands.push_back(std::make_unique<ReportCliCommand>());
    commands.push_back(std::make_unique<PlanCliCommand>());
#endif
    return commands;
}

// Why the command must not run: one of its outputs is its input plan.
std::string OutputRefusal(const CliCommand& command) {
    // Checks each output file against the input plan and returns the first refusal. An empty
    // result means every output may be written, which is also the result when the command has no
    // outputs.
    for (const std::string& output : command.OutputFiles()) {
        std::string refusal = PlanOverwriteRefusal(output, command.InputFile());
        if (!refusal.empty()) return refusal;
    }
    return {};
}

int Run(CliCommand& command, int argc, char** argv) {
    // The program folder and the data folder are both located from the executable's own folder.
    const std::filesystem::path executable = ExecutableFolder();
    Workspace workspace(LocateProgramFolder(executable));
    workspace.dataFolder = LocateDataFolder(executable, QUAYMARK_DATA_DIR);
    ConsoleUi console;
    CommandRun run{workspace, console, argc, argv};
    return command.Run(run);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quaymark: read container-ship stowage plans (BAPLIE) without a window"};
    // Exactly one subcommand must be given. With none or with two, parse throws a ParseError, and
    // main ends with kExitUsage.
    app.require_subcommand(1);
    std::vector<std::unique_ptr<CliCommand>> commands = AllCommands();
    std::vector<CLI::App*> subcommands;
    // subcommands[i] is the parser entry of commands[i], and the loop below relies on this pairing
    // by index.
    for (const auto& command : commands) subcommands.push_back(command->Add(app));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // A help request ends through app.exit, which prints the help and supplies the exit code.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Other parse errors are printed by app.exit. Their code is replaced by kExitUsage, so
        // every parse failure ends the same way.
        app.exit(e);
        return kExitUsage;
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!subcommands[i]->parsed()) continue;
        CliCommand& command = *commands[i];
        // Option checks run before the overwrite check, and both run before Run, so a refused
        // command never loads its plan.
        std::string problem = command.CheckOptions();
        if (problem.empty()) problem = OutputRefusal(command);
        if (!problem.empty()) {
            std::cerr << ForTerminal(problem) << '\n';
            return kExitUsage;
        }
        // A plan that does not fit in memory is a refused file, never an abort.
        try {
            return Run(command, argc, argv);
        } catch (const std::bad_alloc&) {
            std::cerr << "Not enough memory for " << ForTerminal(command.InputFile()) << '\n';
        } catch (const std::length_error&) {
            std::cerr << "Not enough memory for " << ForTerminal(command.InputFile()) << '\n';
        }
        // Reached only after a memory failure has been reported; the command then counts as not
        // loaded.
        return kExitNotLoaded;
    }
    // Reached only when no registered subcommand reports itself as parsed.
    return kExitUsage;
}
