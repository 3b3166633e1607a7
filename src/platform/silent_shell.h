#pragma once

#include <string>
#include <string_view>

#include "platform/shell.h"

namespace quaymark {

// A shell that tells nobody anything and answers every question No: for
// benchmarks, which time the work alone, and fuzzing.
class SilentShell : public Shell {
public:
    void SetMessagePane(std::string_view) override {}
    void AppendMessagePane(std::string_view) override {}
    std::string MessagePane() const override { return {}; }
    void SetSummaryPane(std::string_view) override {}
    std::string SummaryPane() const override { return {}; }
    void SetStatusText(StatusText, std::string_view) override {}
    std::string GetStatusText(StatusText) const override { return {}; }
    void SetWindowTitle(std::string_view) override {}
    void ProgressScale(int) override {}
    void ProgressTo(int) override {}
    void ProgressClear() override {}
    void BeginBusy() override {}
    void EndBusy() override {}
    MessageAnswer ShowMessage(MessageKind, std::string_view, std::string_view) override {
        return MessageAnswer::No;
    }
};

}  // namespace quaymark
