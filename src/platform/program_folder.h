#pragma once

#include <filesystem>
#include <string>

namespace quaymark {

// The folder of the running executable (the current folder if the system
// cannot tell).
std::filesystem::path ExecutableFolder();

// The folder that holds the configuration, reference files, recent copies and
// logs: QUAYMARK_HOME when set; else the executable's own folder when it holds
// ISOPorts.dat and is writable; else $XDG_DATA_HOME/quaymark (created and
// seeded with the reference files of installedDataFolder).
std::filesystem::path LocateProgramFolder(const std::filesystem::path& executableFolder,
                                          const std::filesystem::path& installedDataFolder);

}  // namespace quaymark
