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

}  // namespace quaymark
