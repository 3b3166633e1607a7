/*
 * Answers one message box: only questions take a queued answer, oldest first; other kinds get Ok,
 * and a question with nothing queued is reported and cancelled.
 */
#include "question_queue.h"

namespace quaymark::test {

MessageAnswer QuestionQueue::Answer(MessageKind kind, std::string_view title,
                                    std::string_view text) {
    if (kind != MessageKind::Question) return MessageAnswer::Ok;
    if (m_answers.empty()) {
        ReportUnexpectedQuestion(title, text);
        return MessageAnswer::Cancel;
    }
    const MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

}  // namespace quaymark::test
