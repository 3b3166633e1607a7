#pragma once

#include <string>

#include "cli/cli_command.h"
#include "cli/plan_loading.h"
#include "compare/plan_comparison.h"

namespace quaymark {

// Exit code of compare when the plans differ.
constexpr int kExitPlansDiffer = 3;

// quaymark-cli compare OLD NEW [--format text|json|csv] [--fields LIST]
// [--weight-tolerance KG]: what was removed, added, moved and changed.
// Exits 0 when nothing differs and kExitPlansDiffer when something does.
class CompareCommand : public CliCommand {
  public:
    CLI::App* Add(CLI::App& app) override;
    std::string CheckOptions() override;
    int Run(CommandRun& run) override;
    std::string InputFile() const override { return m_oldFile; }

  private:
    std::string m_oldFile;
    std::string m_newFile;
    std::string m_format = "text";
    std::string m_fieldList;
    double m_weightTolerance = 0;
    CompareOptions m_options;
    InputFormatOption m_input;
};

}  // namespace quaymark
