#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/cargo_store.h"

namespace quaymark {

// The BAPLIE grammars a plan is written in: 2.2 (D.95B, SMDG22, with the
// verified gross mass beside the weight) and 3.1 (D.13B, SMDG31).
enum class BaplieVersion { Version22, Version31 };

struct BaplieWriteOptions {
    BaplieVersion version = BaplieVersion::Version31;
    bool serviceAdvice = false;  // a UNA segment in front
    bool lineBreaks = false;     // a line break after each segment
};

// A plan written into memory, and what of it the grammar could not carry,
// one line each, so the user sees it before the file is written.
struct WrittenBaplie {
    std::string bytes;
    std::vector<std::string> notCarried;
    int units = 0;
    int locations = 0;  // 3.1: stowage location groups, blocked ones included
};

// Writes the store's containers, header and blocked locations as one BAPLIE
// interchange of one message.
WrittenBaplie WriteBaplie(const CargoStore& store, const BaplieWriteOptions& options);

// The version a plan read from a message of this UNH release is written in
// again for a clean copy: 3.1 for a 3.x release, 2.2 for any other.
BaplieVersion SameVersionAs(std::string_view release);

// "2.2" or "3.1"; what the user names on the command line and in the window.
std::string_view VersionName(BaplieVersion version);

}  // namespace quaymark
