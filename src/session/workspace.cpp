#include "session/workspace.h"

namespace quaymark {

std::filesystem::path Workspace::DataFile(const std::string& name) const {
    // A copy of the user's own wins even when it cannot be read, so the
    // message about it names the file the user put there.
    const std::filesystem::path own = programFolder / name;
    std::error_code error;
    if (dataFolder.empty() || std::filesystem::exists(own, error)) return own;
    return dataFolder / name;
}

}  // namespace quaymark
