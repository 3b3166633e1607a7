#pragma once

#include <filesystem>
#include <string>

#include "platform/outcome.h"

namespace quaymark {

// A file is written as a scratch file beside its target, named
// "<target>.<8 hex digits>.tmp", and renamed over the target when whole.
// A write holds a lock on its scratch file, so a scratch file nobody holds
// was left by a write that was killed.

// A free scratch name beside target; scratch files that no write holds in
// that folder are removed first.
std::filesystem::path ScratchNameFor(const std::filesystem::path& target);

// Whether name has the form of a scratch file.
bool IsScratchName(const std::string& name);

// Removes the scratch files in folder that no write holds.
void RemoveStaleScratchFiles(const std::filesystem::path& folder);

// Holds a scratch file's lock while it lives; the file is created empty if
// it does not exist yet.
class ScratchLock {
  public:
    explicit ScratchLock(const std::filesystem::path& scratch);
    ~ScratchLock();
    ScratchLock(const ScratchLock&) = delete;
    ScratchLock& operator=(const ScratchLock&) = delete;

  private:
    int m_descriptor = -1;
};

// Takes the lock on an open file's descriptor for the life of the file.
void LockScratchDescriptor(int descriptor);

// Puts a written scratch file's bytes on the disk and renames it over
// target, keeping target's permissions. The scratch file is removed on
// failure.
Outcome ReplaceWithScratch(const std::filesystem::path& scratch,
                           const std::filesystem::path& target);

// Why target may not be replaced: a file its owner made read-only; empty
// when it may.
std::string ReadOnlyRefusal(const std::filesystem::path& target);

}  // namespace quaymark
