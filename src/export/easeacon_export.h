#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "export/export_failure.h"
#include "store/cargo_store.h"

namespace quaymark {

// The loading condition of the Easeacon program: fixed-width records in
// stowage position order, two header lines, and a trailer without line end.
struct EaseaconFiles {
    std::string condition;
    // The dangerous containers, with the same header lines.
    std::string hazardous;
    int hazardousRecords = 0;
    // Empty, or the containers whose weight does not fit the five-digit field.
    std::string problem;
};
EaseaconFiles BuildEaseacon(const CargoStore& store);

// The path up to and including its first "." followed by "Haz"
// (Voy12.Tst gives Voy12.Haz); a name without "." gets ".Haz".
std::filesystem::path HazardousPathFor(const std::filesystem::path& conditionPath);

struct EaseaconResult {
    std::string conditionPath;
    std::string hazardousPath;
    ExportFailure failure;
    // Why nothing was written although the disk would have taken it.
    std::string refusal;
    bool Ok() const { return failure.number == 0 && refusal.empty(); }
};
// Writes both files; either both replace their earlier files or neither does.
// A plan with a weight the files cannot hold writes neither.
EaseaconResult ExportEaseacon(const CargoStore& store, const std::filesystem::path& path);

// The message after writing: where the two files are.
std::string EaseaconDoneText(const EaseaconResult& result);
// The message of a failure: the refusal, the disk-full text, or number and
// description.
std::string EaseaconErrorText(const EaseaconResult& result);

}  // namespace quaymark
