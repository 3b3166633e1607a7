/*
 * Stands in for the session's window in tests. One object serves as all three bases; notifications
 * only bump counters or set a flag, and each message box is stored before the QuestionQueue picks
 * its answer. Tests queue answers with QueueAnswer before running the code that asks, then inspect
 * Messages and the counters.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/progress.h"
#include "platform/questions.h"
#include "question_queue.h"
#include "session/session_ui.h"
#include "session/text_panes.h"

namespace quaymark::test {

// The main window as the core sees it, for tests: panes, status texts and
// title kept as text, calls counted, message boxes recorded and questions
// answered from a queue.
class RecordingUi : public TextPanes, public NoProgress, public Questions {
  public:
    struct Message {
        MessageKind kind;
        std::string title;
        std::string text;
    };

    // Passes this same object for all three parts, so everything the session shows lands in this
    // recorder.
    SessionUi Ui() { return SessionUi{*this, *this, *this}; }

    void StoreCleared() override { ++m_storeClears; }
    void PlanLoaded() override { ++m_plansLoaded; }
    void PlanAbsent() override { ++m_plansAbsent; }
    void EnableBreakBulkReport() override { m_breakBulkEnabled = true; }
    void RecentFilesChanged() override { ++m_recentListUpdates; }

    MessageAnswer ShowMessage(MessageKind kind, std::string_view title,
                              std::string_view text) override {
        // Recorded before answering, so Messages() also lists a question the queue had no answer
        // for.
        m_messages.push_back({kind, std::string(title), std::string(text)});
        return m_questions.Answer(kind, title, text);
    }
    void QueueAnswer(MessageAnswer answer) { m_questions.Queue(answer); }

    const std::vector<Message>& Messages() const { return m_messages; }
    int PlansLoaded() const { return m_plansLoaded; }
    int PlansAbsent() const { return m_plansAbsent; }
    int RecentListUpdates() const { return m_recentListUpdates; }
    bool BreakBulkEnabled() const { return m_breakBulkEnabled; }

  private:
    std::vector<Message> m_messages;
    QuestionQueue m_questions;
    int m_storeClears = 0;
    int m_plansLoaded = 0;
    int m_plansAbsent = 0;
    int m_recentListUpdates = 0;
    bool m_breakBulkEnabled = false;
};

}  // namespace quaymark::test
