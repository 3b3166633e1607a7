/*
 * Provides a Shell that keeps all window state in memory. Panes, status texts and the title are
 * kept as strings, and progress and busy calls do nothing. Message boxes are recorded, with
 * questions answered from a queue, and counts of loaded plans and recent files are kept for checks
 * to read back.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace quaymark {

// The shell of the command line and the tests: panes and status texts are
// kept as text, message boxes are recorded and answered from a queue.
class ConsoleShell : public Shell {
public:
    // One recorded box, kept in the order it was shown.
    struct Message {
        MessageKind kind;
        std::string title;
        std::string text;
    };

    void SetMessagePane(std::string_view text) override { m_messagePane = text; }
    void AppendMessagePane(std::string_view text) override { m_messagePane += text; }
    std::string MessagePane() const override { return m_messagePane; }
    void SetSummaryPane(std::string_view text) override { m_summaryPane = text; }
    std::string SummaryPane() const override { return m_summaryPane; }
    void SetStatusText(StatusText which, std::string_view text) override {
        // StatusText's value is the index into m_status, so it must be 0, 1 or 2.
        m_status[static_cast<int>(which)] = text;
    }
    std::string GetStatusText(StatusText which) const override { return m_status[static_cast<int>(which)]; }
    void SetWindowTitle(std::string_view title) override { m_title = title; }
    const std::string& WindowTitle() const { return m_title; }

    void ProgressScale(int) override {}
    void ProgressTo(int) override {}
    void ProgressClear() override {}
    void BeginBusy() override {}
    void EndBusy() override {}

    MessageAnswer ShowMessage(MessageKind kind, std::string_view title, std::string_view text) override;
    // Answers for the next questions, first in first out; Yes when none is left.
    void QueueAnswer(MessageAnswer answer) { m_answers.push_back(answer); }
    const std::vector<Message>& Messages() const { return m_messages; }

    // Clearing the store resets the break-bulk flag, so the next EnableBreakBulkReport returns
    // true again.
    void StoreCleared() override { m_breakBulkEnabled = false; }
    bool EnableBreakBulkReport() override;
    void PlanLoaded() override { ++m_plansLoaded; }
    void AddRecentFile(const std::string& path) override { m_recentFiles.push_back(path); }
    int PlansLoaded() const { return m_plansLoaded; }
    const std::vector<std::string>& RecentFiles() const { return m_recentFiles; }

private:
    // The pane starts as "Idle" with a CR-LF, and AppendMessagePane adds its text after that.
    std::string m_messagePane = "Idle\r\n";
    std::string m_summaryPane;
    std::array<std::string, 3> m_status;
    std::string m_title = "Quaymark";
    std::vector<Message> m_messages;
    std::vector<MessageAnswer> m_answers;
    std::vector<std::string> m_recentFiles;
    bool m_breakBulkEnabled = false;
    // Counted rather than flagged, so a test can tell how many loads happened.
    int m_plansLoaded = 0;
};

}  // namespace quaymark
