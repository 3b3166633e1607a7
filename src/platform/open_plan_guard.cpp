/*
 * Tells whether a write target is the plan file itself by comparing the device and inode that stat
 * reports, and builds the message a writer shows when it is.
 */
#include "platform/open_plan_guard.h"

#include <sys/stat.h>

namespace quaymark {

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    if (a.empty() || b.empty()) return false;
    struct stat first {};
    struct stat second {};
    // stat fails for a path that does not exist yet, so a new output file is never refused.
    if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string PlanOverwriteRefusal(const std::filesystem::path& target,
                                 const std::filesystem::path& plan) {
    if (!IsSameFile(target, plan)) return {};
    return "Cannot write " + target.string() + ": it is the plan " + plan.string() +
           ", which is never written; name another file";
}

}  // namespace quaymark
