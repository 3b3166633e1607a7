#include "platform/atomic_file_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_helpers.h"

namespace quaymark {

namespace fs = std::filesystem;

AtomicFileWriter::AtomicFileWriter(fs::path path) : m_path(std::move(path)) {
    // A file the user may not change stays as it is, although the folder
    // would let a rename replace it.
    std::error_code error;
    if (fs::is_regular_file(fs::symlink_status(m_path, error)) &&
        ::access(m_path.c_str(), W_OK) != 0 && errno == EACCES) {
        Fail("write", EACCES);
        return;
    }
    m_temporary = TemporaryNameFor(m_path);
    m_file = std::fopen(m_temporary.c_str(), "wb");
    if (m_file == nullptr) Fail("write", errno);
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

std::string AtomicFileWriter::Commit() {
    if (m_file != nullptr) {
        if (std::fclose(m_file) != 0) Fail("write", errno);
        m_file = nullptr;
    }
    if (!m_error.empty()) {
        DeleteFile(m_temporary);
        return m_error;
    }
    std::error_code error;
    // The new file keeps the mode of the one it replaces; a link is replaced
    // by the file, never written through.
    const fs::file_status old = fs::symlink_status(m_path, error);
    if (fs::is_regular_file(old)) fs::permissions(m_temporary, old.permissions(), error);
    fs::rename(m_temporary, m_path, error);
    if (error) {
        DeleteFile(m_temporary);
        Fail("replace", error.value());
    }
    m_temporary.clear();
    return m_error;
}

void AtomicFileWriter::Abandon() {
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_temporary.empty()) DeleteFile(m_temporary);
    m_temporary.clear();
}

}  // namespace quaymark
