/*
 * Runs the export subcommand. CheckOptions validates the kind, template and field list and fills
 * m_fields, and it must run first. Run starts from a saved or a fresh scenario, overlays the
 * command-line choices and loads the plan. It then writes either one of the two fixed layouts or a
 * table of the chosen fields through ExportByKind.
 */
#include "cli/export_command.h"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "cli/console_ui.h"
#include "cli/plan_loading.h"
#include "cli/terminal_text.h"
#include "export/easeacon_export.h"
#include "export/export_fields.h"
#include "export/grasp_export.h"
#include "export/scenario_export.h"
#include "export/scenario_file.h"
#include "export/template_workbook.h"
#include "session/container_grid.h"
#include "session/export_rows.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

// Maps the table kinds to ExportKind. Grasp, easeacon and unknown texts give nullopt, so fixed
// layouts are told apart by name.
std::optional<ExportKind> TableKind(const std::string& kind) {
    if (kind == "dbf") return ExportKind::Dbf;
    if (kind == "csv") return ExportKind::Csv;
    if (kind == "tab") return ExportKind::Tab;
    if (kind == "xlsx") return ExportKind::Excel;
    return std::nullopt;
}

// The current system-clock date, floored to a whole day, which is passed to ExportByKind.
DbfDate Today() {
    const auto today = std::chrono::year_month_day(
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    return DbfDate{static_cast<int>(today.year()), static_cast<int>(unsigned(today.month())),
                   static_cast<int>(unsigned(today.day()))};
}

// A non-empty failure wins: it goes to standard error with kExitNotLoaded. Otherwise done goes to
// standard output.
int Finish(const std::string& failure, const std::string& done) {
    if (!failure.empty()) {
        std::cerr << ForTerminal(failure) << '\n';
        return kExitNotLoaded;
    }
    std::cout << ForTerminal(done) << '\n';
    return kExitLoaded;
}

}  // namespace

CLI::App* ExportCommand::Add(CLI::App& app) {
    auto* command =
        app.add_subcommand("export", "Decode FILE and write its containers for another program");
    command->add_option("FILE", m_file, "BAPLIE file")->required();
    command->add_option("--kind", m_kind, "dbf, csv, tab, xlsx, grasp or easeacon");
    command->add_option("--fields", m_fieldList,
                        "Comma-separated export fields: index 0-44, dBase name or caption "
                        "(default: all 45, or the scenario's)");
    command->add_option("--scenario", m_scenario,
                        "A saved export scenario of the program folder: its fields, kind, "
                        "rows and spreadsheet options");
    command->add_option("--template", m_template, "Spreadsheet template (.xltx) for xlsx");
    command->add_flag("--grid-rows", m_gridRows,
                      "Only the rows of the main window's container grid, in its order");
    command
        ->add_option("-o,--output", m_output,
                     "Output file (for easeacon the condition file; the hazardous file "
                     "goes beside it)")
        ->required();
    m_input.AddTo(*command);
    return command;
}

std::vector<std::string> ExportCommand::OutputFiles() const {
    // Easeacon writes two files, so the hazardous file beside the output is listed too.
    if (m_kind == "easeacon") return {m_output, HazardousPathFor(m_output).string()};
    return {m_output};
}

std::string ExportCommand::CheckOptions() {
    const bool fixedFormat = m_kind == "grasp" || m_kind == "easeacon";
    // The kind may be left out only when a scenario supplies one.
    if (m_kind.empty() && m_scenario.empty()) return "--kind is required without --scenario";
    if (!m_kind.empty() && !fixedFormat && !TableKind(m_kind))
        return "Unknown export kind: " + m_kind + " (dbf, csv, tab, xlsx, grasp or easeacon)";
    if (fixedFormat &&
        (!m_fieldList.empty() || !m_scenario.empty() || !m_template.empty() || m_gridRows))
        return "--kind " + m_kind +
               " has a fixed layout: --fields, --scenario, --template and --grid-rows do "
               "not apply";
    // --template is allowed with xlsx, or with no kind when a scenario supplies the kind.
    if (!m_template.empty() && m_kind != "xlsx" && !(m_kind.empty() && !m_scenario.empty()))
        return "--template applies only to --kind xlsx";
    if (!m_template.empty() && !std::filesystem::is_regular_file(m_template))
        return "Template not found: " + m_template;
    // Checks the template if one is given, otherwise the output. Its refusal counts only for xlsx
    // or when a template is given.
    if (std::string refusal = LegacyWorkbookRefusal(m_template.empty() ? m_output : m_template);
        !refusal.empty() && (m_kind == "xlsx" || !m_template.empty()))
        return refusal;
    // Cleared first so a second call does not append to an earlier list; an empty --fields leaves
    // m_fields empty.
    m_fields.clear();
    std::string_view rest = m_fieldList;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view name = rest.substr(0, comma);
        const std::optional<int> field = FindExportField(name);
        if (!field) return "Unknown export field: " + std::string(name);
        m_fields.push_back(*field);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return {};
}

int ExportCommand::Run(CommandRun& run) {
    Workspace& workspace = run.workspace;
    ExportScenario scenario = NewScenario("command line");
    if (!m_scenario.empty()) {
        bool found = false;
        // Any problems from loading scenarios are collected in the console, and every message it
        // holds is printed next, whether or not the name was found.
        for (const ExportScenario& saved : LoadScenarios(workspace.programFolder, run.console)) {
            if (saved.name != m_scenario) continue;
            scenario = saved;
            found = true;
            break;
        }
        for (const auto& message : run.console.Messages())
            std::cerr << ForTerminal(message.text) << '\n';
        if (!found) {
            std::cerr << "Unknown export scenario: " << ForTerminal(m_scenario) << '\n';
            // An unknown scenario name is a usage error.
            return kExitUsage;
        }
    }
    // Fields from --fields replace the scenario's. With neither a scenario nor --fields, all
    // kExportFieldCount fields are used in index order.
    if (!m_fields.empty() || m_scenario.empty()) {
        std::vector<int> fields = m_fields;
        if (fields.empty())
            for (int i = 0; i < kExportFieldCount; ++i) fields.push_back(i);
        scenario.SetFields(fields);
    }
    // Without a scenario the workbook names its columns, as CSV and DBF do.
    if (m_scenario.empty()) scenario.excel.flags[2] = 1;
    // An explicit table kind overrides the scenario's; grasp and easeacon leave it unchanged and
    // are handled below.
    if (std::optional<ExportKind> kind = TableKind(m_kind)) scenario.kind = *kind;
    if (m_gridRows) scenario.currentGridOnly = 1;
    if (!m_template.empty()) scenario.excel.templatePath = m_template;

    // The plan is loaded only after the scenario is settled, so an unknown scenario is refused
    // without decoding the file.
    const int status = LoadPlanForCommand(run, m_file, m_input.Format());
    if (status != kExitLoaded) return status;
    const CargoStore& store = workspace.store;
    if (m_kind == "grasp") {
        const ExportResult result = ExportGrasp(store, m_output);
        return Finish(result.Ok() ? "" : ExportErrorText(result.failure), GraspDoneText(result));
    }
    if (m_kind == "easeacon") {
        const EaseaconResult result = ExportEaseacon(store, m_output);
        return Finish(result.Ok() ? "" : EaseaconErrorText(result), EaseaconDoneText(result));
    }
    // A saved scenario can have no fields; that case is refused as a usage error.
    if (scenario.Fields().empty()) {
        std::cerr << "You must select fields to be exported!\n";
        return kExitUsage;
    }
    SessionUi ui = run.console.Ui();
    ContainerGrid containerGrid(workspace.store, workspace.reference, ui);
    // The grid is filled with the loaded plan only when grid rows are wanted, giving
    // ExportContainers its rows and order.
    if (scenario.currentGridOnly != 0) containerGrid.ShowLoadedPlan();
    const ExportTable table{
        store, ExportContainers(store, containerGrid.Table(), scenario.currentGridOnly != 0),
        scenario.Fields()};
    NoProgress progress;
    const ExportResult result =
        ExportByKind(scenario.kind, table, scenario.excel, m_output, Today(), progress);
    return Finish(result.Ok() ? "" : ExportErrorText(result.failure), ExportDoneText(result));
}

}  // namespace quaymark
