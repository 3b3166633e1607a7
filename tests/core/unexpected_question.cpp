/*
 * Turns any question the code under test asks into a test failure showing its title and text.
 */
#include <gtest/gtest.h>

#include "question_queue.h"

namespace quaymark::test {

void ReportUnexpectedQuestion(std::string_view title, std::string_view text) {
    ADD_FAILURE() << "unexpected question \"" << title << "\": " << text;
}

}  // namespace quaymark::test
