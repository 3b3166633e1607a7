#pragma once

#include <filesystem>
#include <string>

namespace quaymark {

// True when both paths lead to one file once links are followed: the same
// device and inode, so a hard link or a link to the file counts too. A path
// that leads to no file is never the same.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// Why target must not be written: it is the plan the session read, which is
// never written. Empty when target is another file or none yet. Every
// writer asks before it writes, so an output named after the plan, or a link
// to it, leaves the plan as it was.
std::string PlanOverwriteRefusal(const std::filesystem::path& target,
                                 const std::filesystem::path& plan);

}  // namespace quaymark
