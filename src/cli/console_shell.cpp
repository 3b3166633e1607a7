/*
 * Records every message box, answers questions from the queue, and lets the break-bulk report be
 * enabled once per store.
 */
#include "cli/console_shell.h"

namespace quaymark {

MessageAnswer ConsoleShell::ShowMessage(MessageKind kind, std::string_view title, std::string_view text) {
    m_messages.push_back({kind, std::string(title), std::string(text)});
    if (kind != MessageKind::Question) return MessageAnswer::Ok;
    if (m_answers.empty()) return MessageAnswer::Yes;
    MessageAnswer answer = m_answers.front();
    m_answers.erase(m_answers.begin());
    return answer;
}

bool ConsoleShell::EnableBreakBulkReport() {
    // Only the first call after StoreCleared returns true.
    if (m_breakBulkEnabled) return false;
    m_breakBulkEnabled = true;
    return true;
}

}  // namespace quaymark
