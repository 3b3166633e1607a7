#include "platform/atomic_file_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_helpers.h"
#include "platform/scratch_files.h"

namespace quaymark {

namespace fs = std::filesystem;

AtomicFileWriter::AtomicFileWriter(fs::path path) : m_path(std::move(path)) {
    // A file the user may not change stays as it is, although the folder
    // would let a rename replace it.
    if (!ReadOnlyRefusal(m_path).empty()) {
        Fail("write", EACCES);
        return;
    }
    m_temporary = ScratchNameFor(m_path);
    m_file = std::fopen(m_temporary.c_str(), "wb");
    if (m_file == nullptr) {
        Fail("write", errno);
        return;
    }
    // A copy of the descriptor keeps the lock from the close in Finish until
    // the rename, so no other write sweeps the finished file away.
    m_lock = ::dup(::fileno(m_file));
    if (m_lock >= 0) LockScratchDescriptor(m_lock);
}

void AtomicFileWriter::ReleaseLock() {
    if (m_lock >= 0) ::close(m_lock);
    m_lock = -1;
}

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

void AtomicFileWriter::Fail(std::string_view what, int error) {
    if (!m_error.empty()) return;
    m_errorNumber = error;
    m_error =
        "Cannot " + std::string(what) + " " + m_path.string() + ": " + WriteFailureText(error);
}

void AtomicFileWriter::Write(std::string_view bytes) {
    if (m_file == nullptr || !m_error.empty() || bytes.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) Fail("write", errno);
}

std::string AtomicFileWriter::Finish() {
    if (m_file != nullptr) {
        // On the disk before any rename, so a crash cannot leave an empty
        // file where the earlier one stood.
        if (std::fflush(m_file) != 0 || ::fsync(::fileno(m_file)) != 0) Fail("write", errno);
        if (std::fclose(m_file) != 0) Fail("write", errno);
        m_file = nullptr;
    }
    if (!m_error.empty()) Abandon();
    return m_error;
}

std::string AtomicFileWriter::Commit() {
    if (!Finish().empty()) return m_error;
    if (m_temporary.empty()) return m_error;
    // The new file keeps the mode of the one it replaces; a link is replaced
    // by the file, never written through.
    std::error_code error;
    const fs::file_status old = fs::symlink_status(m_path, error);
    if (fs::is_regular_file(old)) fs::permissions(m_temporary, old.permissions(), error);
    fs::rename(m_temporary, m_path, error);
    if (error) {
        DeleteFile(m_temporary);
        Fail("replace", error.value());
    }
    m_temporary.clear();
    ReleaseLock();
    return m_error;
}

AtomicFileWriter* CommitBoth(AtomicFileWriter& first, AtomicFileWriter& second) {
    AtomicFileWriter* failed = !first.Finish().empty()    ? &first
                               : !second.Finish().empty() ? &second
                                                          : nullptr;
    if (failed != nullptr) {
        first.Abandon();
        second.Abandon();
        return failed;
    }
    // The earlier first file is kept under a scratch name until the second
    // is in place, so a failed second rename can put it back.
    const fs::path earlier = ScratchNameFor(first.m_path);
    std::error_code error;
    fs::create_hard_link(first.m_path, earlier, error);
    const bool kept = !error;
    if (!first.Commit().empty()) {
        if (kept) DeleteFile(earlier);
        second.Abandon();
        return &first;
    }
    if (second.Commit().empty()) {
        if (kept) DeleteFile(earlier);
        return nullptr;
    }
    if (kept) {
        fs::rename(earlier, first.m_path, error);
    } else {
        DeleteFile(first.m_path);
    }
    return &second;
}

void AtomicFileWriter::Abandon() {
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_temporary.empty()) DeleteFile(m_temporary);
    m_temporary.clear();
    ReleaseLock();
}

}  // namespace quaymark
