/*
 * Writes a file through a scratch file beside it, named by appending a random ".xxxxxxxx.tmp"
 * suffix to the target, and renames the scratch file over the target when it is complete.
 * ScratchNameFor first sweeps the folder, removing every scratch-named regular file whose
 * exclusive flock can be taken, because such a file has no live writer. ScratchLock creates the
 * file and holds that lock until it is destroyed. So the lock must be taken as soon as the file
 * exists, or a concurrent sweep may delete it. ReplaceWithScratch flushes the bytes, copies the
 * target's permissions and renames.
 */
#include "platform/scratch_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "platform/file_helpers.h"

namespace quaymark {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kScratchEnd = ".tmp";
constexpr std::size_t kHexDigits = 8;

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// True when another write holds the file; a file that cannot be opened is
// left alone as if held.
bool IsHeld(const fs::path& file) {
    // A read-only descriptor is enough for flock; O_NOFOLLOW makes a symlink fail to open, so it
    // counts as held.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) return true;
    // Non-blocking: fails at once while another descriptor holds the exclusive lock; a lock taken
    // here is dropped again by the close.
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    ::close(descriptor);
    return held;
}

}  // namespace

bool IsScratchName(const std::string& name) {
    // The tail is "." plus 8 digits plus ".tmp", 13 characters. "a.0badc0de.tmp" has size 14, so
    // dot is 1. A name of exactly 13 characters is rejected, so at least one target character is
    // required.
    const std::size_t tail = 1 + kHexDigits + kScratchEnd.size();
    if (name.size() <= tail || !name.ends_with(kScratchEnd)) return false;
    const std::size_t dot = name.size() - tail;
    if (name[dot] != '.') return false;
    // Only lowercase digits are accepted, matching the %08x suffix.
    for (std::size_t i = dot + 1; i < dot + 1 + kHexDigits; ++i)
        if (!IsHexDigit(name[i])) return false;
    return true;
}

void RemoveStaleScratchFiles(const fs::path& folder) {
    std::error_code error;
    // A bare file name has an empty parent, which means the current folder.
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder, error);
    if (error) return;
    for (const fs::directory_entry& entry : entries) {
        // is_regular_file follows links, so symlinks are excluded separately; an entry whose
        // status fails is skipped.
        if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
        if (!IsScratchName(entry.path().filename().string()) || IsHeld(entry.path())) continue;
        // A file that cannot be removed is left; errors are ignored.
        fs::remove(entry.path(), error);
    }
}

fs::path ScratchNameFor(const fs::path& target) {
    RemoveStaleScratchFiles(target.parent_path());
    std::random_device random;
    char suffix[24];
    // ".%08x.tmp" takes 14 characters plus the NUL, within the 24-byte buffer.
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(random()));
    fs::path scratch = target;
    scratch += suffix;
    return scratch;
}

void LockScratchDescriptor(int descriptor) { ::flock(descriptor, LOCK_EX | LOCK_NB); }

ScratchLock::ScratchLock(const fs::path& scratch) {
    // No O_TRUNC, so an existing file keeps its bytes; 0666 is reduced by the umask.
    m_descriptor = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    // Closing the descriptor in the destructor releases the lock.
    if (m_descriptor >= 0) LockScratchDescriptor(m_descriptor);
}

ScratchLock::~ScratchLock() {
    if (m_descriptor >= 0) ::close(m_descriptor);
}

Outcome ReplaceWithScratch(const fs::path& scratch, const fs::path& target) {
    // Without the flush a crash soon after the rename can leave an empty file
    // where the earlier one stood.
    const int descriptor = ::open(scratch.c_str(), O_RDONLY | O_CLOEXEC);
    const int synced = descriptor < 0 ? -1 : ::fsync(descriptor);
    // errno is saved before close can overwrite it; with a failed open it holds the open's error.
    const int reason = errno;
    if (descriptor >= 0) ::close(descriptor);
    if (synced != 0) {
        DeleteFile(scratch);
        return Outcome::Failed("Cannot write " + target.string() + ": " + WriteFailureText(reason));
    }
    std::error_code error;
    // symlink_status does not follow a link: a target that is a symlink or missing gives no
    // permissions to copy, and the scratch file keeps its own.
    const fs::file_status old = fs::symlink_status(target, error);
    if (fs::is_regular_file(old)) fs::permissions(scratch, old.permissions(), error);
    // The scratch file sits in the target's folder, so the rename stays on one file system and
    // replaces the target in one step.
    fs::rename(scratch, target, error);
    if (error) {
        DeleteFile(scratch);
        return Outcome::Failed("Cannot replace " + target.string() + ": " +
                               WriteFailureText(error.value()));
    }
    return {};
}

std::string ReadOnlyRefusal(const fs::path& target) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(target, error))) return {};
    // Only a denial of write permission refuses; any other failure of access returns empty and is
    // left to the write.
    if (::access(target.c_str(), W_OK) == 0 || errno != EACCES) return {};
    return "Cannot write " + target.string() + ": " + WriteFailureText(EACCES);
}

}  // namespace quaymark
