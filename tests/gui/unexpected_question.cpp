/*
 * Fails the running Qt test with a message that quotes the title and text of an unexpected
 * question box.
 */
#include <QTest>

#include <string>

#include "question_queue.h"

namespace quaymark::test {

void ReportUnexpectedQuestion(std::string_view title, std::string_view text) {
    const std::string message =
        "unexpected question \"" + std::string(title) + "\": " + std::string(text);
    // qFail records the failure but does not return from the caller, so the code after the call
    // still runs.
    QTest::qFail(message.c_str(), __FILE__, __LINE__);
}

}  // namespace quaymark::test
