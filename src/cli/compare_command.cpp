/*
 * Runs the compare subcommand. It declares the options, and CheckOptions turns the --fields list
 * into field numbers. Run then loads the two plans into separate workspaces and prints their
 * comparison as text, JSON or CSV. CheckOptions must run before Run, because Run uses the
 * m_options it fills.
 */
#include "cli/compare_command.h"

#include <iostream>
#include <optional>
#include <string_view>

#include "cli/console_ui.h"
#include "cli/terminal_text.h"
#include "compare/compared_fields.h"
#include "compare/comparison_output.h"
#include "session/workspace.h"

namespace quaymark {

CLI::App* CompareCommand::Add(CLI::App& app) {
    auto* command = app.add_subcommand(
        "compare",
        "Compare two plans: units removed, added, moved and changed; exit 0 when "
        "nothing differs, 3 when something does");
    command->add_option("OLD", m_oldFile, "The earlier plan")->required();
    command->add_option("NEW", m_newFile, "The later plan")->required();
    command->add_option("--format", m_format, "text, json or csv")
        ->check(CLI::IsMember({"text", "json", "csv"}));
    command->add_option("--fields", m_fieldList,
                        "Comma-separated fields to compare: the dump's column 0-51 (31-51 the "
                        "dangerous-goods fields), caption or dBase name; all but the slot's and "
                        "the description when absent");
    command
        ->add_option("--weight-tolerance", m_weightTolerance,
                     "Weights this many kilograms apart count as the same")
        ->check(CLI::NonNegativeNumber);
    m_input.AddTo(*command);
    return command;
}

std::string CompareCommand::CheckOptions() {
    // The defaults are reset on every call, so the tolerance always applies and the default field
    // set stays when --fields is absent.
    m_options = CompareOptions::Defaults();
    m_options.weightToleranceKg = m_weightTolerance;
    if (m_fieldList.empty()) return {};
    m_options.fields.clear();
    // Splits on commas without trimming. A trailing comma simply ends the loop, and an empty name
    // between two commas is looked up like any other.
    std::string_view rest = m_fieldList;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma);
        const std::optional<int> field = FindComparedField(name);
        if (!field) return "Unknown field: " + std::string(name);
        // Fields that follow from the slot are refused, since a change of slot is already reported
        // as a move.
        if (FollowsFromSlot(*field)) {
            return std::string(ComparedFieldCaption(*field)) +
                   " follows from the slot: a unit in another slot is listed as moved";
        }
        m_options.fields.push_back(*field);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return {};
}

int CompareCommand::Run(CommandRun& run) {
    int status = LoadPlanForCommand(run, m_oldFile, m_input.Format());
    if (status != kExitLoaded) return status;
    // The later plan gets a workspace of its own, with the same folders.
    Workspace later(run.workspace.programFolder);
    // The data folder is copied so that loading the later plan sees the same data folder as the
    // first.
    later.dataFolder = run.workspace.dataFolder;
    CommandRun laterRun{later, run.console, run.argc, run.argv};
    status = LoadPlanForCommand(laterRun, m_newFile, m_input.Format());
    if (status != kExitLoaded) return status;

    // The first workspace holds OLD and the later one holds NEW; this order decides what counts as
    // removed and what counts as added.
    const PlanComparison comparison = ComparePlans(run.workspace.store, later.store, m_options);
    const ComparedFiles files{m_oldFile, m_newFile};
    if (m_format == "json") {
        std::cout << ComparisonJson(comparison, files);
    } else if (m_format == "csv") {
        std::cout << ComparisonCsv(comparison);
    } else {
        std::cout << ForTerminal(ComparisonText(comparison, files));
    }
    // Output is flushed before the exit code is returned.
    std::cout.flush();
    return comparison.Same() ? kExitLoaded : kExitPlansDiffer;
}

}  // namespace quaymark
