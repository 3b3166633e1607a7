/*
 * Implements the decode and dump subcommands. Both load a plan through LoadPlanForCommand, in the
 * format chosen by --input-format. Decode then prints the message and summary panes whatever the
 * load status. Dump prints the store as JSON or CSV only after a successful load.
 */
#include "cli/plan_commands.h"

#include <iostream>

#include "cli/console_ui.h"
#include "cli/plan_loading.h"
#include "export/plan_dump.h"
#include "session/workspace.h"

namespace quaymark {

CLI::App* DecodeCommand::Add(CLI::App& app) {
    auto* command =
        app.add_subcommand("decode", "Decode FILE and show the header and decode summary");
    command->add_option("FILE", m_file, "BAPLIE file")->required();
    m_input.AddTo(*command);
    return command;
}

int DecodeCommand::Run(CommandRun& run) {
    const int status = LoadPlanForCommand(run, m_file, m_input.Format());
    // The panes are printed even when loading failed, so the decode messages still show; the load
    // status is what gets returned.
    PrintPanes(run.console);
    return status;
}

CLI::App* DumpCommand::Add(CLI::App& app) {
    auto* command = app.add_subcommand("dump", "Decode FILE and print every container");
    command->add_option("FILE", m_file, "BAPLIE file")->required();
    command->add_option("--format", m_format, "json or csv")->check(CLI::IsMember({"json", "csv"}));
    m_input.AddTo(*command);
    return command;
}

int DumpCommand::Run(CommandRun& run) {
    const int status = LoadPlanForCommand(run, m_file, m_input.Format());
    if (status != kExitLoaded) return status;
    // The JSON form also records the file name; the CSV form holds only the store.
    std::cout << (m_format == "csv" ? DumpCsv(run.workspace.store)
                                    : DumpJson(run.workspace.store, m_file));
    return status;
}

}  // namespace quaymark
