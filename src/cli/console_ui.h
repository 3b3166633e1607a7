#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/progress.h"
#include "platform/questions.h"
#include "session/main_panes.h"
#include "session/session_ui.h"

namespace quaymark {

// The main window's stand-in on the command line: panes and status texts are
// kept as text to print at the end, messages are kept in order, and a
// question, which nobody can answer here, gets No.
class ConsoleUi : public MainPanes, public NoProgress, public Questions {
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
    void StoreCleared() override { m_summaryPane.clear(); }
    void PlanLoaded() override {}
    void PlanAbsent() override { m_title = "Quaymark"; }
    void EnableBreakBulkReport() override {}

    MessageAnswer ShowMessage(MessageKind kind, std::string_view title, std::string_view text) override;

    const std::string& MessagePane() const { return m_messagePane; }
    const std::string& SummaryPane() const { return m_summaryPane; }
    const std::string& Status(StatusText which) const { return m_status[static_cast<int>(which)]; }
    const std::string& WindowTitle() const { return m_title; }
    const std::vector<Message>& Messages() const { return m_messages; }

private:
    std::string m_messagePane = "Idle\r\n";
    std::string m_summaryPane;
    std::array<std::string, 3> m_status;
    std::string m_title = "Quaymark";
    std::vector<Message> m_messages;
};

}  // namespace quaymark
