/*
 * Runs the check subcommand: it loads the plan, runs the data checks, lays their findings out in
 * the analysis grid and prints that grid as plain text or JSON. Both printers walk the grid from
 * row 1. A check's title row starts a group, and every other row is one finding whose details
 * begin at kFirstDetailColumn. The exit code tells a clean file from one with findings.
 */
#include "cli/check_command.h"

#include <iostream>

#include "cli/console_ui.h"
#include "cli/plan_loading.h"
#include "cli/terminal_text.h"
#include "export/text_fields.h"
#include "grid/grid.h"
#include "platform/progress.h"
#include "query/analysis_grid.h"
#include "query/data_checks.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

// The detail columns of the analysis table, from "No" to "POL".
constexpr int kFirstDetailColumn = 2;

// A title row prints column 0, the count the JSON printer also uses, and column 1, the title,
// after a blank line. Each finding row prints its detail columns two spaces apart, indented by
// three spaces.
std::string AnalysisText(const Grid& grid, const std::string& status) {
    std::string out = "File analysis : " + status + "\n";
    for (int row = 1; row < grid.Rows(); ++row) {
        if (IsCheckTitleRow(grid, row)) {
            out += "\n" + grid.TextMatrix(row, 0) + "  " + grid.TextMatrix(row, 1) + "\n";
            continue;
        }
        out += "   ";
        for (int c = kFirstDetailColumn; c < grid.Cols(); ++c)
            out += grid.TextMatrix(row, c) + (c + 1 < grid.Cols() ? "  " : "\n");
    }
    return out;
}

// Builds the JSON by hand. Each title row closes the previous check's findings array and object,
// unless it is the first, and opens a new object. Each finding becomes an object keyed by the
// header row's column texts. The count is copied as is from column 0.
std::string AnalysisJson(const Grid& grid, const std::string& file, const std::string& status) {
    std::string out = "{\"file\": ";
    AppendJsonString(out, file);
    out += ",\n \"status\": ";
    AppendJsonString(out, status);
    out += ",\n \"checks\": [";
    bool firstCheck = true;
    bool firstFinding = true;
    for (int row = 1; row < grid.Rows(); ++row) {
        if (IsCheckTitleRow(grid, row)) {
            out += firstCheck ? "\n  {" : "]},\n  {";
            firstCheck = false;
            firstFinding = true;
            out += "\"title\": ";
            AppendJsonString(out, grid.TextView(row, 1));
            out += ", \"count\": " + grid.TextMatrix(row, 0) + ", \"findings\": [";
            continue;
        }
        out += firstFinding ? "\n    {" : ",\n    {";
        firstFinding = false;
        for (int c = kFirstDetailColumn; c < grid.Cols(); ++c) {
            if (c > kFirstDetailColumn) out += ", ";
            AppendJsonString(out, grid.TextView(0, c));
            out += ": ";
            AppendJsonString(out, grid.TextView(row, c));
        }
        out += '}';
    }
    // If firstCheck is still true, no check object was opened, so only the checks array and the
    // outer object close. Otherwise the last findings array and check object close first.
    out += firstCheck ? "\n ]}\n" : "]}\n ]}\n";
    return out;
}

}  // namespace

CLI::App* CheckCommand::Add(CLI::App& app) {
    auto* command = app.add_subcommand(
        "check", "Decode FILE and run the data analysis; exit 3 when a check finds something");
    command->add_option("FILE", m_file, "BAPLIE file")->required();
    command->add_option("--format", m_format, "text or json")
        ->check(CLI::IsMember({"text", "json"}));
    m_input.AddTo(*command);
    return command;
}

int CheckCommand::Run(CommandRun& run) {
    const int status = LoadPlanForCommand(run, m_file, m_input.Format());
    if (status != kExitLoaded) return status;
    NoProgress progress;
    const std::vector<CheckResult> results = RunDataChecks(run.workspace.store, progress);
    Grid grid;
    FillAnalysisGrid(results, run.workspace.store, grid);
    const int total = TotalFindings(results);
    const std::string statusText = AnalysisStatusText(total);
    std::cout << (m_format == "json" ? AnalysisJson(grid, m_file, statusText)
                                     : ForTerminal(AnalysisText(grid, statusText)));
    // Findings win over the loaded status; a refused file has already returned above.
    return total > 0 ? kExitFindings : kExitLoaded;
}

}  // namespace quaymark
