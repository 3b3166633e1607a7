/*
 * Records each message and answers the way a console must: Ok, or No for a question.
 */
#include "cli/console_ui.h"

namespace quaymark {

MessageAnswer ConsoleUi::ShowMessage(MessageKind kind, std::string_view title,
                                     std::string_view text) {
    m_messages.push_back({kind, std::string(title), std::string(text)});
    return kind == MessageKind::Question ? MessageAnswer::No : MessageAnswer::Ok;
}

}  // namespace quaymark
