#pragma once

#include <string>
#include <vector>

#include "cli/cli_command.h"

namespace quaymark {

// quaymark-cli remap FILE --field pod|pol|del|carrier OLD=NEW ... -o OUT:
// Options > Remap Fields on a file: OUT gets FILE with each whole OLD value
// of the field's segments replaced by NEW. FILE itself is never written.
class RemapCommand : public CliCommand {
  public:
    CLI::App* Add(CLI::App& app) override;
    std::string CheckOptions() override;
    int Run(CommandRun& run) override;
    std::string InputFile() const override { return m_input; }
    std::vector<std::string> OutputFiles() const override { return {m_output}; }

  private:
    std::string m_input;
    std::string m_output;
    std::string m_field = "pod";
    std::vector<std::string> m_mappings;
};

}  // namespace quaymark
