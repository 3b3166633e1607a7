/*
 * Implements the plan subcommand, which draws bay, full or selection plan pages of a loaded plan
 * into a PDF, or one page into a PNG or BMP picture. CheckOptions refuses bad option combinations
 * before anything is loaded and reads --pages into m_fromPage and m_toPage. Run then loads the
 * plan and, inside RunWithDrawing, builds a PlanJob that sorts the store by bay and makes a
 * PagedReport of the asked kind. WritePdf or WritePicture paginates that report on a surface and
 * draws the asked pages, and PlanProblem carries any failure back with its usage flag.
 * DrawPlanPages reuses the same job at zoom 1 so another drawer can take the pages.
 */
#include "cli/plan_command.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <iostream>
#include <memory>

#include "cli/drawing_application.h"
#include "cli/list_report_command.h"
#include "cli/plan_loading.h"
#include "cli/report_pdf.h"
#include "cli/terminal_text.h"
#include "plans/bay_plan_page.h"
#include "plans/colour_criteria.h"
#include "plans/full_plan_page.h"
#include "plans/selection_plan_page.h"
#include "platform/text_helpers.h"
#include "query/column_filter.h"
#include "render/measuring_surface.h"
#include "render/page_layouts.h"
#include "render/pdf_surface.h"
#include "render/picture_file.h"
#include "render/report_picture.h"
#include "reports/print_pages.h"
#include "session/container_grid.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

// A problem with what was asked: the message, and whether it is a usage error.
struct PlanProblem {
    // Empty when nothing went wrong.
    std::string message;
    // In Run, a usage problem exits with kExitUsage and any other problem exits with
    // kExitNotLoaded.
    bool usage = true;
};

// Keeps empty parts. "a,,b" gives a, empty, b, and "a," gives a and a last empty part, because the
// loop still runs when from equals the size. An empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t at = std::min(text.find(separator, from), text.size());
        parts.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    return parts;
}

// Returns the option name of each criterion in kColourCriteria order, led by "none" when withNone
// is set. These names are the only values --colors accepts.
std::vector<std::string> CriterionNames(bool withNone) {
    std::vector<std::string> names;
    if (withNone) names.emplace_back("none");
    for (const ColourCriterion& criterion : kColourCriteria)
        names.emplace_back(criterion.optionName);
    return names;
}

// The chosen entries: every one, or those named in a comma list.
std::vector<int> ChosenEntries(const std::vector<BayEntry>& entries, const std::string& bays,
                               PlanProblem& problem) {
    std::vector<int> chosen;
    // "all" picks every entry index in order.
    if (bays == "all") {
        for (std::size_t e = 0; e < entries.size(); ++e) chosen.push_back(static_cast<int>(e));
        return chosen;
    }
    // Names match entry texts exactly and are kept in the order given. One unknown name sets a
    // message listing every known entry and returns an empty list. BayReport detects this through
    // the message, not through the empty list.
    for (const std::string& name : Split(bays, ',')) {
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&](const BayEntry& e) { return e.text == name; });
        if (found == entries.end()) {
            std::string known;
            for (const BayEntry& e : entries) known += (known.empty() ? "" : ", ") + e.text;
            problem.message =
                "--bays: the plan has no bay entry \"" + name + "\"; its entries are " + known;
            return {};
        }
        chosen.push_back(static_cast<int>(found - entries.begin()));
    }
    return chosen;
}

// Any other side, including the default "both", means both sides.
BaySides SidesNamed(const std::string& side) {
    if (side == "deck") return BaySides::DeckOnly;
    if (side == "hold") return BaySides::HoldOnly;
    return BaySides::Both;
}

// The main grid's column filters from COLUMN=VALUE texts.
bool ReadFilters(const std::vector<std::string>& texts, MainGridState& state,
                 PlanProblem& problem) {
    // Column names match the headers without regard to case, and the last matching header wins. A
    // text with no '=' leaves column at -1 and is refused with the list of headers.
    for (const std::string& text : texts) {
        const std::size_t equals = text.find('=');
        int column = -1;
        for (int c = 0; c < kContainerGridCols && equals != std::string::npos; ++c)
            if (EqualsNoCase(ContainerGridHeader(c), text.substr(0, equals))) column = c;
        if (column < 0) {
            std::string known;
            for (int c = 0; c < kContainerGridCols; ++c)
                known += (c ? ", " : "") + std::string(ContainerGridHeader(c));
            problem.message = "--filter takes COLUMN=VALUE with a column of the container grid (" +
                              known + "): " + text;
            return false;
        }
        // Everything after the first '=' is the value, so "ID=A=B" filters by "A=B". A later
        // filter on the same column replaces an earlier one.
        state.filterValues[static_cast<std::size_t>(column)] = text.substr(equals + 1);
    }
    return true;
}

// Holds the colours, criterion values, header texts, entries and lists that a plan report is built
// from. The returned report is used only while the job is still in scope in Run and in
// DrawPlanPages.
class PlanJob {
  public:
    PlanJob(Workspace& workspace, const PlanCommandOptions& options)
        : m_workspace(workspace),
          m_options(options),
          m_colours(LoadColourTable(workspace.settings)),
          m_values(workspace.store) {
        // The store is sorted once per job, before Report builds any entries or lists from it.
        SortByBay(workspace.store);
        // A blank ReportCommand that carries only the version gives the page header texts.
        ReportCommand command;
        command.version = QUAYMARK_VERSION_TEXT;
        m_header = CommandHeaderTexts(workspace, command);
    }

    // The report the options ask for; nothing, with the problem, when the
    // plan cannot meet them.
    std::unique_ptr<PagedReport> Report(double zoom, PlanProblem& problem) {
        // Any kind other than bay or full is treated as selection; CheckOptions limits kind to
        // these three.
        PlanPageContext context{m_workspace.store, m_colours, m_values, m_header, zoom, false};
        const std::string& kind = m_options.kind;
        if (kind == "bay") return BayReport(context, problem);
        if (kind == "full") return FullReport(context);
        return SelectionReport(context, problem);
    }

  private:
    std::unique_ptr<PagedReport> BayReport(const PlanPageContext& context, PlanProblem& problem) {
        m_entries = BuildBayEntries(m_workspace.store);
        std::vector<int> chosen = ChosenEntries(m_entries, m_options.bays, problem);
        if (!problem.message.empty()) return nullptr;
        // Without --colors the criterion is 0; otherwise CriterionNamed maps the option name.
        const int criterion = m_options.colors.empty() ? 0 : CriterionNamed(m_options.colors);
        m_bayLists = ComputeBayPlanLists(m_workspace.store);
        return std::make_unique<BayPlanReport>(context, m_bayLists, m_entries, std::move(chosen),
                                               SidesNamed(m_options.side), criterion);
    }

    std::unique_ptr<PagedReport> FullReport(const PlanPageContext& context) {
        m_fullLayout = BuildFullPlanLayout(m_workspace.store);
        FullPlanLook look;
        look.criterion = m_options.colors.empty() ? 0 : CriterionNamed(m_options.colors);
        // Colours are used only when --colors was given; CheckOptions refuses "none" for this
        // kind.
        look.useColours = !m_options.colors.empty();
        look.grid = !m_options.noGrid;
        return std::make_unique<FullPlanReport>(context, m_fullLayout, look);
    }

    std::unique_ptr<PagedReport> SelectionReport(const PlanPageContext& context,
                                                 PlanProblem& problem) {
        MainGridState state;
        if (!ReadFilters(m_options.filters, state, problem)) return nullptr;
        CargoStore& store = m_workspace.store;
        // The filter goes to the store before the selection lists and the bay entries are computed
        // from it.
        ApplyColumnFilter(store, state.filterValues);
        SelectionLook look;
        look.grid = !m_options.noGrid;
        look.applyFilter = !m_options.filters.empty();
        look.filterCaption = FilterCaption(state);
        m_selectionLists = ComputeSelectionLists(store);
        m_entries = BuildBayEntries(store);
        std::vector<int> chosen = FilteredEntries(store, m_entries, look.applyFilter);
        // An empty choice is not a usage error: the options were valid but no container matched,
        // so Run exits with kExitNotLoaded.
        if (chosen.empty()) {
            problem = {"No container of the plan matches the filter.", false};
            return nullptr;
        }
        return std::make_unique<SelectionPlanReport>(context, m_selectionLists, look, m_entries,
                                                     std::move(chosen));
    }

    Workspace& m_workspace;
    const PlanCommandOptions& m_options;
    ColourTable m_colours;
    CriterionValues m_values;
    PageHeaderTexts m_header;
    std::vector<BayEntry> m_entries;
    FullPlanLayout m_fullLayout;
    SelectionLists m_selectionLists;
    BayPlanLists m_bayLists;
};

// Plan pages use the PDF printer's layout in landscape, both for the PDF and for measuring
// pictures.
QPageLayout PlanPageLayout() { return PdfPrinterLayout(QPageLayout::Landscape); }

// QFile::decodeName reads the bytes in the local 8-bit file name encoding.
QString Path(const std::string& file) { return QFile::decodeName(QByteArray::fromStdString(file)); }

std::string PageProblem(int pages, int page) {
    return "The plan has " + std::to_string(pages) + " page(s); page " + std::to_string(page) +
           " does not exist.";
}

// Paginates first to learn the page count. A FROM past the last page kills the document and is a
// usage problem. A TO past the end, such as the default 1 << 30, is passed to PrintReportPages
// unchanged.
PlanProblem WritePdf(PagedReport& report, const std::string& file, int from, int to) {
    PdfSurface pdf(Path(file), PlanPageLayout());
    const int pages = report.Paginate(pdf);
    if (from > pages) {
        pdf.KillDoc();
        return {PageProblem(pages, from)};
    }
    PrintReportPages(pdf, report, pages, from, to);
    // A surface write error is reported as a non-usage problem.
    if (!pdf.ErrorString().isEmpty())
        return {"Cannot write " + file + ": " + pdf.ErrorString().toStdString(), false};
    return {"", false};
}

// Paginates on a measuring surface only to count the pages and to get the page size. The asked
// page is then drawn at that size and zoom, so page 3 of a two-page plan is refused as a usage
// problem.
PlanProblem WritePicture(PagedReport& report, const std::string& file, int page, double zoom,
                         const char* format) {
    MeasuringSurface measure(PlanPageLayout());
    const int pages = report.Paginate(measure);
    if (page > pages) return {PageProblem(pages, page)};
    const QImage picture =
        DrawReportPicture(report, page, QSizeF(measure.ScaleWidth(), measure.ScaleHeight()), zoom);
    // SavePictureFile's text becomes the message, so an empty text means the picture was saved.
    return {SavePictureFile(picture, file, format), false};
}

}  // namespace

// Builds at zoom 1 and calls draw only when a report was made. Only the message comes back; the
// usage flag is dropped.
std::string DrawPlanPages(Workspace& workspace, const PlanCommandOptions& options,
                          const std::function<void(PagedReport&)>& draw) {
    PlanJob job(workspace, options);
    PlanProblem problem{"", true};
    std::unique_ptr<PagedReport> report = job.Report(1, problem);
    if (report) draw(*report);
    return problem.message;
}

CLI::App* PlanCliCommand::Add(CLI::App& app) {
    PlanCommandOptions& o = m_options;
    auto* command = app.add_subcommand("plan", "Draw the bay plans of FILE into a PDF or picture");
    command->add_option("FILE", o.file, "BAPLIE file")->required();
    command->add_option("--kind", o.kind, "bay, full or selection")
        ->required()
        ->check(CLI::IsMember({"bay", "full", "selection"}));
    command->add_option("-o,--output", o.pdf, "the PDF file to write");
    command->add_option("--png", o.png, "one page as a PNG picture instead (see --page)");
    command->add_option("--bmp", o.bmp, "full: one page as a Windows bitmap instead");
    command->add_option("--bays", o.bays, "bay: all, or entries such as 001/002,003");
    command->add_option("--side", o.side, "bay: deck, hold or both")
        ->check(CLI::IsMember({"deck", "hold", "both"}));
    command->add_option("--colors", o.colors, "bay, full: the colour criterion")
        ->check(CLI::IsMember(CriterionNames(true)));
    command->add_flag("--no-grid", o.noGrid, "full, selection: leave the grid out");
    command->add_option("--filter", o.filters,
                        "selection: COLUMN=VALUE, a column filter of the container grid");
    // --pages stays text here; CheckOptions parses it into m_fromPage and m_toPage.
    command->add_option("--pages", o.pages, "FROM-TO, the pages of the PDF");
    command->add_option("--page", o.page, "the page of the picture")->check(CLI::PositiveNumber);
    // --zoom is a percentage from 30 to 210; Run divides it by 100 for pictures only.
    command->add_option("--zoom", o.zoom, "the picture's zoom in percent")
        ->check(CLI::Range(30, 210));
    return command;
}

std::vector<std::string> PlanCliCommand::OutputFiles() const {
    std::vector<std::string> outputs;
    // Only non-empty names count, in pdf, png, bmp order; main checks each one against the input
    // plan.
    for (const std::string* output : {&m_options.pdf, &m_options.png, &m_options.bmp})
        if (!output->empty()) outputs.push_back(*output);
    return outputs;
}

std::string PlanCliCommand::CheckOptions() {
    const PlanCommandOptions& o = m_options;
    // Each non-empty name adds 1, so exactly one of the three outputs must be set.
    const int outputs = !o.pdf.empty() + !o.png.empty() + !o.bmp.empty();
    if (outputs != 1) return "plan writes one of -o OUT.pdf, --png OUT.png or --bmp OUT.bmp";
    if (!o.bmp.empty() && o.kind != "full") return "--bmp is the full plan's picture: --kind full";
    // --pages is read only when given; otherwise the defaults 1 and 1 << 30 stand. "3-2" is
    // refused because FROM is above TO.
    if (!o.pages.empty() && !ReadPageRange(o.pages, m_fromPage, m_toPage))
        return "--pages takes FROM-TO, two page numbers from 1 with FROM not above TO: " + o.pages;
    // The defaults "all" and "both" stand for an unset --bays and --side, so any other value with
    // another kind is refused.
    if (o.kind != "bay" && (o.bays != "all" || o.side != "both"))
        return "--bays and --side are for --kind bay";
    if (o.kind == "selection" && !o.colors.empty()) return "--colors is for --kind bay or full";
    // An empty --colors is allowed for the full plan; only an explicit "none" is refused.
    if (o.kind == "full" && o.colors == "none") return "the full plan colours by a criterion";
    if (o.kind == "bay" && o.noGrid) return "--no-grid is for --kind full or selection";
    if (o.kind != "selection" && !o.filters.empty()) return "--filter is for --kind selection";
    return {};
}

int PlanCliCommand::Run(CommandRun& run) {
    // A failed load returns its status at once, before any drawing setup.
    const int status = LoadPlanForCommand(run, m_options.file);
    if (status != kExitLoaded) return status;
    // The job is built after the load because its constructor sorts and reads the loaded store.
    return RunWithDrawing(run, [&] {
        PlanJob job(run.workspace, m_options);
        // CheckOptions guarantees exactly one output, so an empty pdf means a PNG or a BMP.
        const bool picture = m_options.pdf.empty();
        // A picture at --zoom 150 draws at 1.5; a PDF always draws at 1.
        const double zoom = picture ? m_options.zoom / 100.0 : 1;
        PlanProblem problem{"", true};
        std::unique_ptr<PagedReport> report = job.Report(zoom, problem);
        if (report) {
            if (!m_options.pdf.empty())
                problem = WritePdf(*report, m_options.pdf, m_fromPage, m_toPage);
            else if (!m_options.png.empty())
                problem = WritePicture(*report, m_options.png, m_options.page, zoom, "PNG");
            else
                problem = WritePicture(*report, m_options.bmp, m_options.page, zoom, "BMP");
        }
        // kExitLoaded here also means the output was written.
        if (problem.message.empty()) return kExitLoaded;
        std::cerr << ForTerminal(problem.message) << '\n';
        return problem.usage ? kExitUsage : kExitNotLoaded;
    });
}

}  // namespace quaymark
