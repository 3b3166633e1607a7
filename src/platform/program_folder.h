#pragma once

#include <filesystem>
#include <string>

namespace quaymark {

// The folder of the running executable (the current folder if the system
// cannot tell).
std::filesystem::path ExecutableFolder();

// The folder that holds the configuration, recent copies and logs (and the
// user's own reference files, if any): QUAYMARK_HOME when set; else the
// executable's own folder when it holds ISOPorts.dat and is writable; else
// $XDG_DATA_HOME/quaymark, created on first use. Nothing is copied into it.
std::filesystem::path LocateProgramFolder(const std::filesystem::path& executableFolder);

// Where the program's own read-only files (reference tables, help manual) are:
// the executable's folder in a build tree or unpacked copy (it holds
// ISOPorts.dat), else ../share/quaymark beside the executable, else the
// folder the program was installed to.
std::filesystem::path LocateDataFolder(const std::filesystem::path& executableFolder,
                                       const std::filesystem::path& installedDataFolder);

}  // namespace quaymark
