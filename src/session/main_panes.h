#pragma once

#include <string_view>

namespace quaymark {

// The three status texts of the main window.
enum class StatusText { Right = 0, Middle = 1, Weight = 2 };

// The main window's panes, status texts, title and grids, as the open-a-plan
// sequence and the main window's rules change them. Only those two use it;
// the command line and the tests have their own stand-ins.
class MainPanes {
  public:
    virtual ~MainPanes() = default;

    virtual void SetMessagePane(std::string_view text) = 0;
    virtual void AppendMessagePane(std::string_view text) = 0;
    virtual void SetSummaryPane(std::string_view text) = 0;
    virtual void SetStatusText(StatusText which, std::string_view text) = 0;
    virtual void SetWindowTitle(std::string_view title) = 0;

    // The store was emptied for a load: the grids, filters, summary pane and
    // the Break Bulk report go back to the no-plan state.
    virtual void StoreCleared() = 0;
    // A load ended with containers: build the grids and the filter lists.
    virtual void PlanLoaded() = 0;
    // A load ended without a plan: title, status texts and menus return to
    // the no-plan state together.
    virtual void PlanAbsent() = 0;
    // A break-bulk item was decoded: the Break Bulk report becomes available.
    virtual void EnableBreakBulkReport() = 0;
    // The recent-file list changed: the File menu shows it again.
    virtual void RecentFilesChanged() {}
};

}  // namespace quaymark
