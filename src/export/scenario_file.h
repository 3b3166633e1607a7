#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_scenario.h"
#include "platform/outcome.h"

namespace quaymark {

class Questions;

inline constexpr std::string_view kScenarioFileName = "ExScenario.Dat";
inline constexpr std::string_view kScenarioBackupName = "ExScenario.Bak";

// The bytes of the scenario file: tag "QMScen2", the scenario array, then the
// Excel options array, little-endian, texts with a 16-bit length.
std::string EncodeScenarioFile(const std::vector<ExportScenario>& scenarios);

struct ScenarioFileRead {
    std::vector<ExportScenario> scenarios;
    // Empty when the file was read whole; else why it was refused.
    std::string error;
    // The file is not ours at all (another tag), as opposed to damaged.
    bool otherFormat = false;
    bool Ok() const { return error.empty(); }
};
// Every count, length and position is checked against the bytes there are.
ScenarioFileRead DecodeScenarioFile(std::string_view bytes);

// The scenarios of the program folder's file, or the default scenario when
// there is none. A file of another format or a damaged one is renamed to the
// backup name (replacing an older backup) after telling the user.
std::vector<ExportScenario> LoadScenarios(const std::filesystem::path& programFolder,
                                          Questions& questions);
// On failure the old file stays.
Outcome SaveScenarios(const std::filesystem::path& programFolder,
                      const std::vector<ExportScenario>& scenarios);

}  // namespace quaymark
