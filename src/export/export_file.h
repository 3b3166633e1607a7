#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "export/export_failure.h"
#include "platform/atomic_file_writer.h"

namespace quaymark {

// An export file written through a large buffer into a temporary file beside
// the target, which replaces the target only when everything was written.
class ExportFile {
  public:
    explicit ExportFile(const std::filesystem::path& path);

    // The buffer appended to; FlushIfFull writes it out once it is large.
    std::string& Buffer() { return m_buffer; }
    void FlushIfFull();
    // Empty failure (number 0) on success; the earlier file stays otherwise.
    ExportFailure Commit();

  private:
    AtomicFileWriter m_writer;
    std::string m_buffer;
};

}  // namespace quaymark
