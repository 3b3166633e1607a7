/*
 * Binds the report subcommand's options into one ReportCommand and checks the page range and the
 * --not combination. It then loads the plan and hands the command to RunReportCommand inside
 * RunWithDrawing. A loading failure returns its own status. A report problem exits as a usage
 * error or as not loaded, as its usage flag says.
 */
#include "cli/report_command.h"

#include <iostream>

#include "cli/drawing_application.h"
#include "cli/plan_loading.h"
#include "cli/report_kinds.h"
#include "cli/summary_report_command.h"
#include "cli/terminal_text.h"

namespace quaymark {

CLI::App* ReportCliCommand::Add(CLI::App& app) {
    // Every option writes straight into m_command, which Run passes on whole; only --pages goes
    // through m_pages first.
    ReportCommand& report = m_command;
    auto* command = app.add_subcommand("report", "Draw a list or summary of FILE into a PDF");
    command->add_option("FILE", report.file, "BAPLIE file")->required();
    command->add_option("--kind", report.kind, "the report")
        ->required()
        ->check(CLI::IsMember(ReportKindNames()));
    command->add_option("-o,--output", report.output, "the PDF file to write")->required();
    command->add_option("--port", report.port, "only this port of discharge (a port code)");
    command->add_flag("--not", report.notPort, "IMDG list and summary: every port but --port");
    command->add_option("--status", report.status, "reefer list: all, live, dry or empty")
        ->check(CLI::IsMember({"all", "live", "dry", "empty"}));
    command->add_option("--container", report.container, "container data: the container id");
    command->add_option("--remark", report.remark, "container remarks: the remark kind")
        ->check(CLI::IsMember(RemarkKindNames()));
    // --pages stays text here and becomes fromPage and toPage in CheckOptions.
    command->add_option("--pages", m_pages, "FROM-TO, the pages to draw");
    AddStatisticsReportOptions(*command, report.statistics);
    return command;
}

std::string ReportCliCommand::CheckOptions() {
    // Without --pages the command's own fromPage and toPage stay as they are. A text ReadPageRange
    // rejects, such as "5-3", is quoted back in the message.
    if (!m_pages.empty() && !ReadPageRange(m_pages, m_command.fromPage, m_command.toPage))
        return "--pages takes FROM-TO, two page numbers from 1 with FROM not above TO: " + m_pages;
    // --not inverts a port choice, so it is refused unless a discharge port or a load port was
    // given.
    if (m_command.notPort && !m_command.port && !m_command.statistics.loadPort)
        return "--not needs --port or --load-port";
    return CheckStatisticsOptions(m_command.statistics);
}

int ReportCliCommand::Run(CommandRun& run) {
    const int status = LoadPlanForCommand(run, m_command.file);
    if (status != kExitLoaded) return status;
    // The version text is stamped before drawing because CommandHeaderTexts puts it into the page
    // headers.
    m_command.version = QUAYMARK_VERSION_TEXT;
    return RunWithDrawing(run, [&] {
        const ReportOutcome outcome = RunReportCommand(run.workspace, m_command);
        // An empty problem is the only sign of success.
        if (outcome.problem.empty()) return kExitLoaded;
        std::cerr << ForTerminal(outcome.problem) << '\n';
        return outcome.usage ? kExitUsage : kExitNotLoaded;
    });
}

}  // namespace quaymark
