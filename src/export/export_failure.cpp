#include "export/export_failure.h"

#include <cerrno>

namespace quaymark {

ExportFailure FailureFromSystem(int systemError, const std::string& detail) {
    ExportFailure failure;
    std::string_view summary;
    switch (systemError) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            failure.number = 61;
            summary = "Disk full";
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            failure.number = 70;
            summary = "Permission denied";
            break;
        case ENOENT:
        case ENOTDIR:
            failure.number = 76;
            summary = "Path not found";
            break;
        default:
            failure.number = 75;
            summary = "Path/File access error";
    }
    failure.description = std::string(summary) + " (" + detail + ")";
    return failure;
}

std::string ExportErrorText(const ExportFailure& failure) {
    return "Error exporting  " + std::to_string(failure.number) + "\r\n" + failure.description;
}

std::string ExportDoneText(const ExportResult& result) {
    return std::to_string(result.lines) + " lines exported to\r\n" + result.path;
}

}  // namespace quaymark
