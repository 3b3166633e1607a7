#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli/cli_command.h"

namespace quaymark {

class PagedReport;
struct Workspace;

// What quaymark-cli plan was asked for.
struct PlanCommandOptions {
    std::string file;
    std::string kind;  // bay, full, selection
    std::string pdf;
    std::string png;
    std::string bmp;
    std::string bays = "all";  // bay: all, or entries such as 001/002,003
    std::string side = "both";
    std::string colors;  // a criterion name; empty: the window's default
    bool noGrid = false;
    std::vector<std::string> filters;  // selection: COLUMN=VALUE
    std::string pages;
    int page = 1;
    int zoom = 100;
};

// Builds the plan pages the options ask for (their kind, bays, colours and
// filters; not their outputs) of an opened plan and hands them to draw in
// place of a file. Returns the problem when the plan cannot meet the options.
std::string DrawPlanPages(Workspace& workspace, const PlanCommandOptions& options,
                          const std::function<void(PagedReport&)>& draw);

// quaymark-cli plan FILE --kind bay|full|selection: the bay plans drawn into
// a PDF as they print, or one page into a PNG or (the full plan's Save) BMP
// picture.
class PlanCliCommand : public CliCommand {
  public:
    CLI::App* Add(CLI::App& app) override;
    std::string CheckOptions() override;
    int Run(CommandRun& run) override;
    std::string InputFile() const override { return m_options.file; }
    std::vector<std::string> OutputFiles() const override;

  private:
    PlanCommandOptions m_options;
    int m_fromPage = 1;
    int m_toPage = 1 << 30;
};

}  // namespace quaymark
