#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/questions.h"

namespace quaymark::test {

// Defined once by each test program: marks the running test failed. A test
// that meets a question it did not queue an answer for fails, in every
// program alike.
void ReportUnexpectedQuestion(std::string_view title, std::string_view text);

// The answers a test gives to the questions it expects, first in first out.
// Other boxes are answered Ok; a question without a queued answer is reported
// and answered Cancel.
class QuestionQueue {
  public:
    void Queue(MessageAnswer answer) { m_answers.push_back(answer); }
    MessageAnswer Answer(MessageKind kind, std::string_view title, std::string_view text);
    std::size_t Pending() const { return m_answers.size(); }

  private:
    std::deque<MessageAnswer> m_answers;
};

}  // namespace quaymark::test
