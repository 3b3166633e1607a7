#pragma once

#include <string>
#include <vector>

#include "platform/progress.h"
#include "platform/questions.h"
#include "session/session_ui.h"
#include "session/text_panes.h"

namespace quaymark {

// The main window's stand-in on the command line: panes and status texts are
// kept as text to print at the end, messages are kept in order, and a
// question, which nobody can answer here, gets No.
class ConsoleUi : public TextPanes, public NoProgress, public Questions {
  public:
    struct Message {
        MessageKind kind;
        std::string title;
        std::string text;
    };

    SessionUi Ui() { return SessionUi{*this, *this, *this}; }

    void StoreCleared() override { SetSummaryPane(""); }
    void PlanLoaded() override {}
    void PlanAbsent() override { SetWindowTitle("Quaymark"); }
    void EnableBreakBulkReport() override {}

    MessageAnswer ShowMessage(MessageKind kind, std::string_view title,
                              std::string_view text) override;
    const std::vector<Message>& Messages() const { return m_messages; }

  private:
    std::vector<Message> m_messages;
};

}  // namespace quaymark
