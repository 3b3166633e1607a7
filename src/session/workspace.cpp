#include "session/workspace.h"

#include "platform/file_helpers.h"

namespace quaymark {

std::filesystem::path Workspace::DataFile(const std::string& name) const {
    const std::filesystem::path own = programFolder / name;
    if (dataFolder.empty() || FileExists(own)) return own;
    std::error_code error;
    if (std::filesystem::exists(own, error)) return own;
    return dataFolder / name;
}

}  // namespace quaymark
