#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quaymark {

// True when path names a file that can be opened for reading (a folder is
// not). One trailing "/" or "\" is removed from the caller's text first.
bool FileExists(std::string& path);
bool FileExists(const std::filesystem::path& path);
// Deletes the file; a missing file or any error is ignored.
void DeleteFile(const std::filesystem::path& path);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// Writes the file completely or not at all (temporary file, then rename).
// Returns an empty text on success, else what failed.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quaymark
