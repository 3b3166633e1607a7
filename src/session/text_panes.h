/*
 * Implements MainPanes by keeping each pane, status text and title as a string, so the command
 * line and tests can read back what a session showed. Setters replace text, AppendMessagePane adds
 * to the message pane, and each getter returns the latest value.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "session/main_panes.h"

namespace quaymark {

// The main window's panes, status texts and title kept as text: the command
// line prints them, the tests read them.
class TextPanes : public MainPanes {
  public:
    void SetMessagePane(std::string_view text) override { m_messagePane = text; }
    void AppendMessagePane(std::string_view text) override { m_messagePane += text; }
    void SetSummaryPane(std::string_view text) override { m_summaryPane = text; }
    void SetStatusText(StatusText which, std::string_view text) override {
        // The slot is the StatusText value cast to int, so that value has to fall within the three
        // slots.
        m_status[static_cast<int>(which)] = text;
    }
    void SetWindowTitle(std::string_view title) override { m_title = title; }

    const std::string& MessagePane() const { return m_messagePane; }
    const std::string& SummaryPane() const { return m_summaryPane; }
    const std::string& GetStatusText(StatusText which) const {
        return m_status[static_cast<int>(which)];
    }
    const std::string& WindowTitle() const { return m_title; }

  private:
    std::string m_messagePane = "Idle\r\n";
    std::string m_summaryPane;
    std::array<std::string, 3> m_status;
    std::string m_title = "Quaymark";
};

}  // namespace quaymark
