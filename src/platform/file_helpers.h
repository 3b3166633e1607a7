#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/outcome.h"

namespace quaymark {

// True when path names a file that can be opened for reading (a folder is
// not). One trailing "/" or "\" is removed from the caller's text first.
bool FileExists(std::string& path);
bool FileExists(const std::filesystem::path& path);
// Deletes the file; a missing file or any error is ignored.
void DeleteFile(const std::filesystem::path& path);
// A file read whole, or why it could not be: error is empty on success, else
// a reason the user can act on ("the file does not exist", the system's text).
struct FileRead {
    std::string bytes;
    std::string error;
    bool Ok() const { return error.empty(); }
};
inline constexpr std::uintmax_t kNoSizeLimit = static_cast<std::uintmax_t>(-1);
// The whole file, or why it could not be read; a file above sizeLimit bytes
// is not read.
FileRead ReadFile(const std::filesystem::path& path, std::uintmax_t sizeLimit = kNoSizeLimit);
// What a failed write means to the user, by the system's error number: "Disk
// full" (also for a file larger than may be written here), "Permission
// denied", "Path not found", or "Path/File access error".
std::string_view WriteFailureSummary(int systemError);
// The summary followed by the system's own text: "Disk full (No space left on
// device)".
std::string WriteFailureText(int systemError);

// Writes the file completely or not at all (temporary file, then rename); a
// failure names the file and the reason.
Outcome WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quaymark
