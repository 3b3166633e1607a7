/*
 * Registers the "stats" subcommand, checks its choices and prints one Statistics window of a
 * loaded plan. Add binds every option into the object's fields; CheckOptions refuses choices that
 * cannot work together; Run loads FILE, computes the tables of the chosen kind and writes them as
 * text, CSV or JSON. A problem the computation reports goes to standard error and ends with the
 * usage exit instead of any table.
 */
#include "cli/stats_command.h"

#include <iostream>

#include "cli/plan_loading.h"
#include "cli/statistics_output.h"
#include "cli/terminal_text.h"

namespace quaymark {

CLI::App* StatsCommand::Add(CLI::App& app) {
    auto* command = app.add_subcommand("stats", "Count the cargo of FILE as a Statistics window");
    command->add_option("FILE", m_file, "BAPLIE file")->required();
    command->add_option("--kind", m_kind, "the window")
        ->required()
        ->check(CLI::IsMember(StatisticsKindNames()));
    command->add_option("--port", m_options.dischargePort,
                        "transversal: only cargo for this port of discharge");
    command->add_flag("--not", m_options.notPort, "every port but --port or --load-port");
    AddStatisticsOptions(*command, m_options);
    command->add_option("--format", m_format, "text, csv or json")
        ->check(CLI::IsMember({"text", "csv", "json"}));
    m_input.AddTo(*command);
    return command;
}

std::string StatsCommand::CheckOptions() {
    // "--not" excludes the port chosen, so without either port option there is nothing for it to
    // exclude.
    if (m_options.notPort && !m_options.dischargePort && !m_options.loadPort)
        return "--not needs --port or --load-port";
    return CheckStatisticsOptions(m_options);
}

int StatsCommand::Run(CommandRun& run) {
    const int status = LoadPlanForCommand(run, m_file, m_input.Format());
    if (status != kExitLoaded) return status;
    const StatisticsTables tables =
        ComputeStatisticsTables(run.workspace, *StatisticsKindNamed(m_kind), m_options);
    if (!tables.problem.empty()) {
        std::cerr << ForTerminal(tables.problem) << '\n';
        return kExitUsage;
    }
    std::cout << FormatStatisticsTables(tables, m_kind, m_format);
    return kExitLoaded;
}

}  // namespace quaymark
