#pragma once

#include <string>
#include <string_view>

namespace quaymark {

enum class MessageKind { Critical, Warning, Information, Question };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// The three status texts of the main window.
enum class StatusText { Right = 0, Middle = 1, Weight = 2 };

// Everything a reader or long loop says to the user goes through here. The
// main window implements it; the command line and the tests have their own.
class Shell {
public:
    virtual ~Shell() = default;

    virtual void SetMessagePane(std::string_view text) = 0;
    virtual void AppendMessagePane(std::string_view text) = 0;
    virtual std::string MessagePane() const = 0;
    virtual void SetSummaryPane(std::string_view text) = 0;
    virtual std::string SummaryPane() const = 0;
    virtual void SetStatusText(StatusText which, std::string_view text) = 0;
    virtual std::string GetStatusText(StatusText which) const = 0;
    virtual void SetWindowTitle(std::string_view title) = 0;

    virtual void ProgressScale(int units) = 0;
    virtual void ProgressTo(int unit) = 0;
    virtual void ProgressClear() = 0;
    // Hourglass on; each caller ends it itself.
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
    // Lets pending window events run (a no-op without a window).
    virtual void ProcessEvents() {}

    // Texts are the program's own, CR LF line ends, 8-bit code page.
    virtual MessageAnswer ShowMessage(MessageKind kind, std::string_view title,
                                      std::string_view text) = 0;

    // A reader emptied the store: the grids and the summary pane are cleared.
    virtual void StoreCleared() {}
    // A reader ended with containers: build the grids and the filter lists.
    virtual void PlanLoaded() {}
    // A break-bulk item was decoded; returns whether the Break Bulk report
    // was still disabled (and enables it).
    virtual bool EnableBreakBulkReport() { return false; }
    // A BAPLIE file was decoded with containers.
    virtual void AddRecentFile(const std::string& path) { (void)path; }
};

}  // namespace quaymark
