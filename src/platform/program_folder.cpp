#include "platform/program_folder.h"

#include <unistd.h>
#include <cstdlib>

#include "platform/file_helpers.h"

namespace quaymark {

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool IsWritableFolder(const fs::path& folder) {
    std::error_code error;
    return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK) == 0;
}

// The per-user data folder; relative settings are ignored, as the XDG rules ask.
fs::path UserDataFolder() {
    const fs::path xdg = Environment("XDG_DATA_HOME");
    if (xdg.is_absolute()) return xdg / "quaymark";
    const fs::path home = Environment("HOME");
    if (home.is_absolute()) return home / ".local" / "share" / "quaymark";
    return {};
}

}  // namespace

fs::path LocateProgramFolder(const fs::path& executableFolder) {
    const fs::path home = Environment("QUAYMARK_HOME");
    if (!home.empty()) {
        std::error_code ignored;
        fs::create_directories(home, ignored);
        return home;
    }
    if (FileExists(executableFolder / "ISOPorts.dat") && IsWritableFolder(executableFolder))
        return executableFolder;

    // Without a usable user folder the program still runs from its own
    // folder; writes there then fail with a message the user can act on.
    const fs::path folder = UserDataFolder();
    if (folder.empty()) return executableFolder;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    if (!IsWritableFolder(folder)) return executableFolder;
    return folder;
}

fs::path LocateDataFolder(const fs::path& executableFolder, const fs::path& installedDataFolder) {
    if (FileExists(executableFolder / "ISOPorts.dat")) return executableFolder;
    std::error_code error;
    const fs::path beside = executableFolder.parent_path() / "share" / "quaymark";
    if (fs::is_directory(beside, error)) return beside;
    return installedDataFolder;
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace quaymark
