/*
 * Decodes a second plan into a caller-owned store with the same size limit and reader choice as
 * OpenPlan. It turns every failure into a text whose first line is "File : " plus the path, or
 * into the reader's message.
 */
#include "session/plan_to_compare.h"

#include <new>
#include <stdexcept>

#include "platform/file_helpers.h"
#include "readers/baplie_reader.h"
#include "readers/colon_record_reader.h"
#include "session/open_plan.h"

namespace quaymark {

std::string ReadPlanToCompare(const Workspace& workspace, const std::string& path,
                              CargoStore& store) {
    // The store is emptied first, so a file that is refused or unreadable leaves it empty.
    store.ResetStore();
    const FileRead file = ReadFile(path, kMaxPlanFileBytes);
    if (!file.Ok()) return "File : " + path + "\r\n" + "cannot be read (" + file.error + ")";
    // No progress is shown for this read.
    NoProgress progress;
    ReadTarget target{store, workspace.reference, workspace.dateTimeStyle, progress};
    ReadReport report;
    try {
        // The bytes themselves decide the reader: a colon-record file goes to DecodeChina and
        // anything else to DecodeBaplie.
        report = IsColonRecordFile(file.bytes) ? DecodeChina(file.bytes, path, target)
                                               : DecodeBaplie(file.bytes, path, target);
    } catch (const std::bad_alloc&) {
        // A half-decoded plan is dropped when memory runs out.
        store.ResetStore();
        return "File : " + path + "\r\n" + "is too large to decode: not enough memory.";
    } catch (const std::length_error&) {
        store.ResetStore();
        return "File : " + path + "\r\n" + "is too large to decode: not enough memory.";
    }
    // An empty text means success; a failed read without its own message gets the generic text.
    if (report.outcome == ReadOutcome::Loaded) return {};
    if (!report.message.empty()) return report.message;
    return "No container definition found in file  " + path;
}

}  // namespace quaymark
