/*
 * Builds the printed page texts from the store's header info and the workspace's current file
 * name. PlanHeaderTextsAt only formats a moment as local date and time and passes it on.
 */
#include "session/plan_header_texts.h"

#include <utility>

namespace quaymark {

PageHeaderTexts PlanHeaderTexts(const Workspace& workspace, std::string version,
                                std::string printedDate, std::string printedTime) {
    PageHeaderTexts texts;
    texts.headerInfo = workspace.store.HeaderInfo();
    texts.fileName = workspace.currentFileName;
    texts.version = std::move(version);
    texts.printedDate = std::move(printedDate);
    texts.printedTime = std::move(printedTime);
    return texts;
}

PageHeaderTexts PlanHeaderTextsAt(const Workspace& workspace, std::string version,
                                  std::time_t moment) {
    std::tm local{};
    // localtime_r fills the caller's struct and shares no static buffer.
    localtime_r(&moment, &local);
    // "YYYY-MM-DD" needs 11 bytes with its terminator and "HH:MM" needs 6, so both buffers have
    // room.
    char date[16];
    char time[8];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    std::strftime(time, sizeof time, "%H:%M", &local);
    return PlanHeaderTexts(workspace, std::move(version), date, time);
}

}  // namespace quaymark
