#pragma once

#include <string>
#include <vector>

#include "cli/cli_command.h"
#include "cli/plan_loading.h"
#include "query/query.h"

namespace quaymark {

// quaymark-cli query FILE --where "FIELD OP VALUE [OP2 VALUE2]"
// [--and|--or|--not "..."] [--format json|csv]: the containers that match,
// as the query window lists them.
class QueryCommand : public CliCommand {
  public:
    CLI::App* Add(CLI::App& app) override;
    std::string CheckOptions() override;
    int Run(CommandRun& run) override;
    std::string InputFile() const override { return m_file; }

  private:
    CLI::App* m_app = nullptr;
    std::string m_file;
    std::string m_where;
    std::vector<std::string> m_and, m_or, m_not;
    std::string m_format = "json";
    Query m_query;
    InputFormatOption m_input;
};

}  // namespace quaymark
