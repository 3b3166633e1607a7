#pragma once

#include <string>

namespace quaymark {

// Why a file could not be written, as the messages number it: 61 disk full,
// 70 permission denied, 76 path not found, 75 any other access error.
struct ExportFailure {
    int number = 0;
    std::string description;
    bool DiskFull() const { return number == 61; }
};

// From the system's error number and what the writer said about it.
ExportFailure FailureFromSystem(int systemError, const std::string& detail);

// The outcome of writing an export file: lines written, or the failure.
struct ExportResult {
    int lines = 0;
    std::string path;
    ExportFailure failure;
    bool Ok() const { return failure.number == 0; }
};

// "Error exporting  " + number + line break + description.
std::string ExportErrorText(const ExportFailure& failure);
// count + " lines exported to" + line break + path.
std::string ExportDoneText(const ExportResult& result);

}  // namespace quaymark
