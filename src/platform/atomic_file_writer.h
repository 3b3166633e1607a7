#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace quaymark {

// Writes a file piece by piece, completely or not at all: the pieces go to a
// temporary file beside it, which Commit renames over the old file. A file
// never committed leaves the old one untouched. A link at the path is
// replaced, never written through, so the file it leads to stays as it was;
// a file without write permission is refused. The first failure is kept
// with its reason; later writes do nothing.
class AtomicFileWriter;
// Replaces both files or neither, for a pair a reader takes together: the
// writer that failed, with its reason, or nullptr when both are replaced.
AtomicFileWriter* CommitBoth(AtomicFileWriter& first, AtomicFileWriter& second);

class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::filesystem::path path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::string_view bytes);
    // Puts every byte on the disk without replacing the file yet; an empty
    // text, else what failed (and the written bytes are dropped).
    std::string Finish();
    // Finishes and renames over the file. Returns an empty text on success,
    // else what failed and why.
    std::string Commit();
    // Drops what was written; the old file stays.
    void Abandon();
    // The first failure so far, or an empty text.
    const std::string& Error() const { return m_error; }
    // The system's error number of that failure (errno), 0 without one.
    int ErrorNumber() const { return m_errorNumber; }

  private:
    friend AtomicFileWriter* CommitBoth(AtomicFileWriter& first, AtomicFileWriter& second);
    void Fail(std::string_view what, int error);
    void ReleaseLock();

    std::filesystem::path m_path;
    std::filesystem::path m_temporary;
    std::FILE* m_file = nullptr;
    int m_lock = -1;  // holds the scratch file's lock until it is renamed or dropped
    std::string m_error;
    int m_errorNumber = 0;
};

}  // namespace quaymark
