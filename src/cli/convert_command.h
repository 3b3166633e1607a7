#pragma once

#include <string>
#include <vector>

#include "cli/cli_command.h"

namespace quaymark {

// quaymark-cli convert FILE --to 3.1|2.2|same -o OUT [--una] [--line-breaks]:
// OUT gets the plan written as a BAPLIE of the chosen version ("same" keeps
// the plan's own: a clean copy), and standard output lists what that version
// could not carry. FILE itself is never written.
class ConvertCommand : public CliCommand {
  public:
    CLI::App* Add(CLI::App& app) override;
    int Run(CommandRun& run) override;
    std::string InputFile() const override { return m_input; }
    std::vector<std::string> OutputFiles() const override { return {m_output}; }

  private:
    std::string m_input;
    std::string m_output;
    std::string m_version;
    bool m_serviceAdvice = false;
    bool m_lineBreaks = false;
};

}  // namespace quaymark
