#pragma once

#include "platform/progress.h"
#include "platform/questions.h"
#include "session/main_panes.h"
#include "session/session_ui.h"

namespace quaymark {

// A main window that shows nothing and answers every question No: the
// benchmarks time the work alone.
class SilentUi : public MainPanes, public NoProgress, public Questions {
  public:
    SessionUi Ui() { return SessionUi{*this, *this, *this}; }

    void SetMessagePane(std::string_view) override {}
    void AppendMessagePane(std::string_view) override {}
    void SetSummaryPane(std::string_view) override {}
    void SetStatusText(StatusText, std::string_view) override {}
    void SetWindowTitle(std::string_view) override {}
    void StoreCleared() override {}
    void PlanLoaded() override {}
    void PlanAbsent() override {}
    void EnableBreakBulkReport() override {}
    MessageAnswer ShowMessage(MessageKind, std::string_view, std::string_view) override {
        return MessageAnswer::No;
    }
};

}  // namespace quaymark
