// libFuzzer target: any bytes as a BAPLIE file. The decode must end (with
// containers or with the program's message) and never crash or run away.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "platform/silent_shell.h"
#include "platform/workspace.h"
#include "readers/baplie_reader.h"

namespace {

// The reader writes its log into the program folder: one temporary folder
// for the whole run, made on first use and removed when the run ends.
class FuzzWorkspace {
public:
    static quaymark::Workspace& Get() {
        static FuzzWorkspace instance;
        return instance.m_workspace;
    }

private:
    FuzzWorkspace() : m_workspace(MakeFolder()) {}
    ~FuzzWorkspace() {
        std::error_code ignored;
        std::filesystem::remove_all(m_workspace.programFolder, ignored);
    }
    static std::filesystem::path MakeFolder() {
        std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("quaymark-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder;
    }

    quaymark::Workspace m_workspace;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    quaymark::SilentShell shell;
    quaymark::DecodeBaplieBytes(FuzzWorkspace::Get(), shell, bytes, "fuzz.edi");
    return 0;
}
