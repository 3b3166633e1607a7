/*
 * Implements the query subcommand. CheckOptions turns --where and the --and, --or and --not
 * options into a Query before the plan is loaded. Run then loads the plan, fills a query result
 * grid through RunQuery, and prints that grid as JSON or CSV. Row 0 of the grid holds the column
 * headers: the JSON writer uses them as keys, and the CSV writer prints them as its first line.
 */
#include "cli/query_command.h"

#include <iostream>
#include <map>

#include "cli/console_ui.h"
#include "cli/plan_loading.h"
#include "export/text_fields.h"
#include "grid/grid.h"
#include "grid/header_sort.h"
#include "query/condition_text.h"
#include "query/query_result.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

std::string ResultJson(const Grid& grid, const std::string& file, const Query& query,
                       const std::string& summary) {
    // Containers start at row 1, below the header row, so a result with no match gives an empty
    // containers array.
    std::string out = "{\"file\": ";
    AppendJsonString(out, file);
    out += ",\n \"query\": ";
    AppendJsonString(out, QueryText(query));
    out += ",\n \"summary\": ";
    AppendJsonString(out, summary);
    out += ",\n \"containers\": [";
    for (int row = 1; row < grid.Rows(); ++row) {
        out += row == 1 ? "\n  {" : ",\n  {";
        for (int c = 0; c < grid.Cols(); ++c) {
            if (c > 0) out += ", ";
            AppendJsonString(out, grid.TextView(0, c));
            out += ": ";
            AppendJsonString(out, grid.TextView(row, c));
        }
        out += '}';
    }
    out += "\n ]}\n";
    return out;
}

std::string ResultCsv(const Grid& grid) {
    std::string out;
    for (int row = 0; row < grid.Rows(); ++row) {
        for (int c = 0; c < grid.Cols(); ++c) {
            if (c > 0) out += ',';
            AppendCsvField(out, grid.TextView(row, c));
        }
        // Each row, including the header row, ends with CRLF.
        out += "\r\n";
    }
    return out;
}

}  // namespace

CLI::App* QueryCommand::Add(CLI::App& app) {
    m_app = app.add_subcommand(
        "query", "Decode FILE and print the containers that meet up to three conditions");
    m_app->add_option("FILE", m_file, "BAPLIE file")->required();
    m_app->add_option("--where", m_where, "first condition: \"FIELD OP VALUE [OP2 VALUE2]\"")
        ->required();
    m_app->add_option("--and", m_and, "a further condition joined by AND");
    m_app->add_option("--or", m_or, "a further condition joined by OR");
    m_app->add_option("--not", m_not, "a further condition joined by NOT");
    m_app->add_option("--format", m_format, "json or csv")->check(CLI::IsMember({"json", "csv"}));
    m_input.AddTo(*m_app);
    return m_app;
}

std::string QueryCommand::CheckOptions() {
    // The relations apply in the order they were written, left to right.
    std::vector<std::pair<QueryRelation, std::string>> further;
    const std::map<std::string, std::pair<QueryRelation, const std::vector<std::string>*>> joins = {
        {"--and", {QueryRelation::And, &m_and}},
        {"--or", {QueryRelation::Or, &m_or}},
        {"--not", {QueryRelation::Not, &m_not}}};
    std::map<std::string, std::size_t> used;
    // parse_order lists an option once per use, so the k-th use of --and takes the k-th stored
    // --and value. For example, --or X --and Y gives OR X, then AND Y.
    for (const CLI::Option* option : m_app->parse_order()) {
        const auto join = joins.find(option->get_name());
        if (join == joins.end()) continue;
        const auto& [relation, texts] = join->second;
        const std::size_t at = used[join->first]++;
        if (at < texts->size()) further.emplace_back(relation, (*texts)[at]);
    }
    // The count is checked before any condition is parsed; at most kQueryLines - 1 conditions can
    // follow --where.
    if (further.size() > std::size_t{kQueryLines - 1})
        return "A query has at most three conditions";

    ConditionParse first = ParseCondition(m_where);
    if (!first.error.empty()) return first.error;
    // The query is reset so that no line from an earlier check remains. relations[j] is stored
    // together with line j + 1.
    m_query = Query{};
    m_query.lines[0] = first.line;
    for (std::size_t j = 0; j < further.size(); ++j) {
        ConditionParse next = ParseCondition(further[j].second);
        if (!next.error.empty()) return next.error;
        m_query.lines[j + 1] = next.line;
        m_query.relations[j] = further[j].first;
    }
    return {};
}

int QueryCommand::Run(CommandRun& run) {
    const int status = LoadPlanForCommand(run, m_file, m_input.Format());
    if (status != kExitLoaded) return status;
    Grid grid;
    SetUpQueryResultGrid(grid);
    // RunQuery fills the grid and returns totals, which become the summary text that only the JSON
    // output includes.
    const QueryTotals totals = RunQuery(run.workspace.store, m_query, HeaderSort{}, grid);
    const std::string summary = QueryResultLabel(totals);
    std::cout << (m_format == "csv" ? ResultCsv(grid) : ResultJson(grid, m_file, m_query, summary));
    return status;
}

}  // namespace quaymark
