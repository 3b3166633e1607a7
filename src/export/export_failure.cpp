/*
 * Maps system error numbers to the numbered failures the export messages show, and builds the done
 * and error texts.
 */
#include "export/export_failure.h"

#include <cerrno>

#include "platform/file_helpers.h"

namespace quaymark {

ExportFailure FailureFromSystem(int systemError, const std::string& detail) {
    ExportFailure failure;
    switch (systemError) {
        // Any error not listed here becomes 75; EROFS, for example, gives 70.
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            failure.number = 61;
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            failure.number = 70;
            break;
        case ENOENT:
        case ENOTDIR:
            failure.number = 76;
            break;
        default:
            failure.number = 75;
    }
    // The description is the summary of the system error followed by the writer's detail in
    // parentheses.
    failure.description = std::string(WriteFailureSummary(systemError)) + " (" + detail + ")";
    return failure;
}

std::string ExportErrorText(const ExportFailure& failure) {
    return "Error exporting  " + std::to_string(failure.number) + "\r\n" + failure.description;
}

std::string ExportDoneText(const ExportResult& result) {
    return std::to_string(result.lines) + " lines exported to\r\n" + result.path;
}

}  // namespace quaymark
