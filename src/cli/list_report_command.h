#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/statistics_tables.h"
#include "reports/report_state.h"

namespace quaymark {

class PagedReport;
struct Workspace;

// How a report command ended: an empty problem when the PDF was written; a
// usage problem is a choice the plan cannot meet (a port it does not hold, a
// page it does not have).
struct ReportOutcome {
    std::string problem;
    bool usage = false;
};

// quaymark-cli report: a list or summary of the Reports and Statistics menus
// drawn into a PDF, the same pages as its preview prints.
struct ReportCommand {
    std::string file;    // the plan
    std::string kind;    // container-list, imdg-list, suez, remarks, ...
    std::string output;  // the PDF
    std::optional<std::string> port;
    bool notPort = false;
    std::string status = "all";  // reefer list: all, live, dry, empty
    std::optional<std::string> container;
    std::optional<std::string> remark;  // container remarks: handling (default), special, ...
    StatisticsOptions statistics;       // the Statistics windows' choices
    int fromPage = 1;
    int toPage = 1 << 30;
    std::string version;
    // Draws the pages in place of the PDF that output names, when set: the
    // page check renders every kind on a surface of its own.
    std::function<ReportOutcome(PagedReport&)> drawPages;
};

// Draws a list of the list window of an opened plan into command.output,
// atomically.
ReportOutcome RunListReport(Workspace& workspace, const ReportCommand& command, ReportKind kind);

}  // namespace quaymark
