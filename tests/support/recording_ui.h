#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/progress.h"
#include "platform/questions.h"
#include "question_queue.h"
#include "session/main_panes.h"
#include "session/session_ui.h"

namespace quaymark::test {

// The main window as the core sees it, for tests: panes, status texts and
// title kept as text, calls counted, message boxes recorded and questions
// answered from a queue.
class RecordingUi : public MainPanes, public NoProgress, public Questions {
public:
    struct Message {
        MessageKind kind;
        std::string title;
        std::string text;
    };

    SessionUi Ui() { return SessionUi{*this, *this, *this}; }

    void SetMessagePane(std::string_view text) override { m_messagePane = text; }
    void AppendMessagePane(std::string_view text) override { m_messagePane += text; }
    void SetSummaryPane(std::string_view text) override { m_summaryPane = text; }
    void SetStatusText(StatusText which, std::string_view text) override {
        m_status[static_cast<int>(which)] = text;
    }
    void SetWindowTitle(std::string_view title) override { m_title = title; }
    void StoreCleared() override { ++m_storeClears; }
    void PlanLoaded() override { ++m_plansLoaded; }
    void PlanAbsent() override { ++m_plansAbsent; }
    void EnableBreakBulkReport() override { m_breakBulkEnabled = true; }
    void RecentFilesChanged() override { ++m_recentListUpdates; }

    MessageAnswer ShowMessage(MessageKind kind, std::string_view title, std::string_view text) override {
        m_messages.push_back({kind, std::string(title), std::string(text)});
        return m_questions.Answer(kind, title, text);
    }
    void QueueAnswer(MessageAnswer answer) { m_questions.Queue(answer); }

    const std::string& MessagePane() const { return m_messagePane; }
    const std::string& SummaryPane() const { return m_summaryPane; }
    const std::string& GetStatusText(StatusText which) const { return m_status[static_cast<int>(which)]; }
    const std::string& WindowTitle() const { return m_title; }
    const std::vector<Message>& Messages() const { return m_messages; }
    int PlansLoaded() const { return m_plansLoaded; }
    int PlansAbsent() const { return m_plansAbsent; }
    int RecentListUpdates() const { return m_recentListUpdates; }
    bool BreakBulkEnabled() const { return m_breakBulkEnabled; }

private:
    std::string m_messagePane = "Idle\r\n";
    std::string m_summaryPane;
    std::array<std::string, 3> m_status;
    std::string m_title = "Quaymark";
    std::vector<Message> m_messages;
    QuestionQueue m_questions;
    int m_storeClears = 0;
    int m_plansLoaded = 0;
    int m_plansAbsent = 0;
    int m_recentListUpdates = 0;
    bool m_breakBulkEnabled = false;
};

}  // namespace quaymark::test
