/*
 * Collects export text in a memory buffer and hands it to an atomic writer in chunks of about a
 * megabyte. Commit writes the remainder and then replaces the target.
 */
#include "export/export_file.h"

namespace quaymark {

namespace {
constexpr std::size_t kFlushBytes = 1 << 20;
}

ExportFile::ExportFile(const std::filesystem::path& path) : m_writer(path) {
    // Reserves headroom past the flush threshold for text appended before the next FlushIfFull.
    m_buffer.reserve(kFlushBytes + 64 * 1024);
}

void ExportFile::FlushIfFull() {
    if (m_buffer.size() < kFlushBytes) return;
    m_writer.Write(m_buffer);
    m_buffer.clear();
}

ExportFailure ExportFile::Commit() {
    m_writer.Write(m_buffer);
    m_buffer.clear();
    const std::string error = m_writer.Commit();
    if (error.empty()) return {};
    return FailureFromSystem(m_writer.ErrorNumber(), error);
}

}  // namespace quaymark
