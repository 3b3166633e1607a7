#pragma once

#include <optional>
#include <string>

#include "grid/grid.h"
#include "grid/header_sort.h"
#include "reports/cargo_list_grid.h"
#include "reports/list_page.h"
#include "reports/report_state.h"
#include "session/workspace.h"

namespace quaymark {

class ContainerGrid;

// The choices of the list window: port box, Not box, reefer status box, and
// the container of the container data sheet.
struct ListReportOptions {
    ReportKind kind = ReportKind::ContainerList;
    // A port code, or nothing for "_All ports".
    std::optional<std::string> port;
    bool notPort = false;
    int reeferStatus = 0;  // index of kReeferStatusEntries
    // Container data: the container; 0 takes the container grid's current row.
    int container = 0;
    // The sort the window keeps across refills (column 0 ascending at first).
    HeaderSort sort;
};

// A filled list as its window shows it and its pages print it.
struct ListReport {
    Grid list;
    ListTitles titles;
    ListPageNotes notes;
    // Why the list cannot be shown (no container chosen for the data sheet,
    // a port the plan does not hold); empty when it can.
    std::string problem;
};

// Fills the list of options.kind from the loaded plan as the main window
// holds it: the container list from its container grid's rows and filter,
// the cargo summary from its port summary grid.
// The problem of a chosen port that no container is bound for.
std::string PortNotInPlan(const std::string& code);

ListReport BuildListReport(Workspace& workspace, const ContainerGrid& containers,
                           const Grid& portSummary, const ListReportOptions& options);

// True for the lists that a click on their header row sorts: the container,
// IMDG, reefer and break bulk lists.
bool ListSortsByHeader(ReportKind kind);

// The titles of a filled list again, after a header click re-sorted it by
// options.sort: they name the sort column. Other lists keep their titles.
ListTitles ListReportTitles(Workspace& workspace, const ContainerGrid& containers,
                            const ListReport& report, const ListReportOptions& options);

}  // namespace quaymark
