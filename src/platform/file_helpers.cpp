/*
 * Helpers for files: existence checks, deletion that ignores errors, whole-file reads under a size
 * limit, user-facing texts for write failures, and a one-shot atomic write built on
 * AtomicFileWriter.
 */
#include "platform/file_helpers.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/atomic_file_writer.h"

namespace quaymark {

namespace fs = std::filesystem;

// ENOSPC, EDQUOT and EFBIG all count as "Disk full"; any error number not listed falls to the
// general text.
std::string_view WriteFailureSummary(int systemError) {
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "Disk full";
        case EACCES:
        case EPERM:
        case EROFS:
            return "Permission denied";
        case ENOENT:
        case ENOTDIR:
            return "Path not found";
        default:
            return "Path/File access error";
    }
}

std::string WriteFailureText(int systemError) {
    return std::string(WriteFailureSummary(systemError)) + " (" + std::strerror(systemError) + ")";
}

bool FileExists(std::string& path) {
    // Only one trailing separator is removed, and it is removed from the caller's own string.
    if (!path.empty() && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return FileExists(fs::path(path));
}

bool FileExists(const fs::path& path) {
    std::error_code error;
    // A folder is refused before the open is tried.
    if (path.empty() || fs::is_directory(path, error)) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    std::fclose(file);
    return true;
}

void DeleteFile(const fs::path& path) {
    std::error_code ignored;
    // symlink_status judges the link itself, so a link to a folder is removed while a real folder
    // never is.
    if (!fs::is_directory(fs::symlink_status(path, ignored))) fs::remove(path, ignored);
}

FileRead ReadFile(const fs::path& path, std::uintmax_t sizeLimit) {
    FileRead read;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // A missing file gets a plain reason; any other status failure gives the system's message.
    if (error || !fs::exists(status)) {
        read.error = error && error != std::errc::no_such_file_or_directory
                         ? error.message()
                         : "the file does not exist";
        return read;
    }
    if (fs::is_directory(status)) {
        read.error = "it is a folder, not a file";
        return read;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        read.error = std::strerror(errno);
        return read;
    }
    // The size is known up front for regular files, so the text grows once.
    const std::uintmax_t size = fs::is_regular_file(status) ? fs::file_size(path, error) : 0;
    // If file_size failed, the up-front check is skipped, and the loop still enforces the limit.
    if (!error && size > sizeLimit) {
        std::fclose(file);
        read.error = "the file is too large (" + std::to_string(size / (1024 * 1024)) +
                     " MB; the limit is " + std::to_string(sizeLimit / (1024 * 1024)) + " MB)";
        return read;
    }
    if (!error && size > 0) read.bytes.reserve(static_cast<size_t>(size));
    char buffer[65536];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // The limit is checked on every chunk, so a growing or non-regular file still stops; no
        // partial bytes are returned.
        if (read.bytes.size() + count > sizeLimit) {
            std::fclose(file);
            read.bytes.clear();
            read.error = "the file is larger than the limit of " +
                         std::to_string(sizeLimit / (1024 * 1024)) + " MB";
            return read;
        }
        read.bytes.append(buffer, count);
    }
    const bool failed = std::ferror(file) != 0;
    // errno is taken before fclose can change it, and EIO stands in when it is 0.
    const int failure = errno;
    std::fclose(file);
    if (failed) {
        read.bytes.clear();
        read.error = std::strerror(failure != 0 ? failure : EIO);
    }
    return read;
}

Outcome WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    // A failure in the constructor carries through Write, which then does nothing, and is reported
    // by Commit.
    AtomicFileWriter writer(path);
    writer.Write(bytes);
    std::string error = writer.Commit();
    return error.empty() ? Outcome() : Outcome::Failed(std::move(error));
}

}  // namespace quaymark
