// quaymark-cli: the program's jobs without a window.
#include <CLI/CLI.hpp>

#include <iostream>
#include <new>
#include <stdexcept>

#include "cli/console_ui.h"
#include "cli/terminal_text.h"
#include "export/plan_dump.h"
#include "platform/program_folder.h"
#include "session/open_plan.h"
#include "session/startup.h"
#include "session/workspace.h"

#ifdef QUAYMARK_WITH_REPORTS
#include <QGuiApplication>

#include "cli/list_report_command.h"
#include "cli/summary_report_command.h"
#endif

namespace {

using namespace quaymark;

constexpr int kExitLoaded = 0;
constexpr int kExitNotLoaded = 1;
constexpr int kExitUsage = 2;

void LoadReferenceData(Workspace& workspace) {
    auto ports = workspace.reference.LoadPorts(workspace.DataFile("ISOPorts.dat"));
    if (!ports.error.empty()) std::cerr << ForTerminal(ports.error) << '\n';
    auto types = workspace.reference.LoadIsoTypes(workspace.DataFile("ISOTypes.Dat"));
    if (!types.error.empty()) std::cerr << ForTerminal(types.error) << '\n';
    for (const auto& warning : MissingReferenceWarnings(workspace.reference)) {
        std::cerr << ForTerminal(warning) << '\n';
    }
}

// Opens as the File menu does: the status text announces the file first.
int Decode(Workspace& workspace, ConsoleUi& console, const std::string& file) {
    LoadReferenceData(workspace);
    console.SetStatusText(StatusText::Middle, "Decoding file :  " + file);
    SessionUi ui = console.Ui();
    const OpenPlanResult result = OpenPlan(workspace, ui, file, nullptr);
    if (!result.settingsError.empty()) std::cerr << ForTerminal(result.settingsError) << '\n';
    if (result.Loaded()) return kExitLoaded;
    if (!result.readError.empty()) {
        std::cerr << "Cannot read " << ForTerminal(file) << ": " << result.readError << '\n';
    } else {
        std::cerr << ForTerminal(result.report.message) << '\n';
    }
    return kExitNotLoaded;
}

// "FROM-TO", or one page "N".
[[maybe_unused]] bool ReadPageRange(const std::string& text, int& from, int& to) {
    const std::size_t dash = text.find('-');
    try {
        std::size_t used = 0;
        from = std::stoi(text.substr(0, dash), &used);
        if (used != (dash == std::string::npos ? text.size() : dash)) return false;
        to = dash == std::string::npos ? from : std::stoi(text.substr(dash + 1), &used);
        if (dash != std::string::npos && used != text.size() - dash - 1) return false;
    } catch (const std::exception&) {
        return false;
    }
    return from >= 1 && to >= from;
}

void PrintPanes(const ConsoleUi& console) {
    std::string pane = ForTerminal(console.MessagePane());
    if (!pane.empty() && pane.back() != '\n') pane += '\n';
    std::cout << pane << '\n' << ForTerminal(console.SummaryPane());
}

enum class Job { Decode, Dump, Report };

#ifdef QUAYMARK_WITH_REPORTS
int Report(Workspace& workspace, ReportCommand command, int argc, char** argv) {
    // Fonts and PDF pages come from Qt's drawing layer, which wants an
    // application object; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes (a missing runtime folder, font cache) are not the user's
    // business here; its errors are.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
    });
    QGuiApplication application(argc, argv);
    command.version = QUAYMARK_VERSION_TEXT;
    const ReportOutcome outcome = RunReportCommand(workspace, command);
    if (outcome.problem.empty()) return kExitLoaded;
    std::cerr << ForTerminal(outcome.problem) << '\n';
    return outcome.usage ? kExitUsage : kExitNotLoaded;
}
#endif

struct Request {
    Job job = Job::Decode;
    std::string file;
    std::string format = "json";
#ifdef QUAYMARK_WITH_REPORTS
    ReportCommand report;
#endif
};

int Run(const Request& request, int argc, char** argv) {
    const std::filesystem::path executable = ExecutableFolder();
    Workspace workspace(LocateProgramFolder(executable));
    workspace.dataFolder = LocateDataFolder(executable, QUAYMARK_DATA_DIR);
    ConsoleUi console;
    const int status = Decode(workspace, console, request.file);
    switch (request.job) {
        case Job::Decode:
            PrintPanes(console);
            break;
        case Job::Dump:
            if (status == kExitLoaded)
                std::cout << (request.format == "csv" ? DumpCsv(workspace.store)
                                                      : DumpJson(workspace.store, request.file));
            break;
        case Job::Report:
#ifdef QUAYMARK_WITH_REPORTS
            if (status == kExitLoaded) return Report(workspace, request.report, argc, argv);
#endif
            break;
    }
    (void)argc;
    (void)argv;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Quaymark: read container-ship stowage plans (BAPLIE) without a window"};
    app.require_subcommand(1);
    Request request;
    auto* decode =
        app.add_subcommand("decode", "Decode FILE and show the header and decode summary");
    decode->add_option("FILE", request.file, "BAPLIE file")->required();
    auto* dump = app.add_subcommand("dump", "Decode FILE and print every container");
    dump->add_option("FILE", request.file, "BAPLIE file")->required();
    dump->add_option("--format", request.format, "json or csv")
        ->check(CLI::IsMember({"json", "csv"}));
#ifdef QUAYMARK_WITH_REPORTS
    ReportCommand& report = request.report;
    std::string pages;
    auto* reportCommand = app.add_subcommand("report", "Draw a list or summary of FILE into a PDF");
    reportCommand->add_option("FILE", request.file, "BAPLIE file")->required();
    reportCommand->add_option("--kind", report.kind, "the report")
        ->required()
        ->check(CLI::IsMember(ReportKindNames()));
    reportCommand->add_option("-o,--output", report.output, "the PDF file to write")->required();
    reportCommand->add_option("--port", report.port, "only this port of discharge (a port code)");
    reportCommand->add_flag("--not", report.notPort,
                            "IMDG list and summary: every port but --port");
    reportCommand->add_option("--status", report.status, "reefer list: all, live, dry or empty")
        ->check(CLI::IsMember({"all", "live", "dry", "empty"}));
    reportCommand->add_option("--container", report.container, "container data: the container id");
    reportCommand->add_option("--remark", report.remark, "container remarks: the remark kind")
        ->check(CLI::IsMember(RemarkKindNames()));
    reportCommand->add_option("--pages", pages, "FROM-TO, the pages to draw");
#endif
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kExitUsage;
    }
    if (dump->parsed()) request.job = Job::Dump;
#ifdef QUAYMARK_WITH_REPORTS
    if (reportCommand->parsed()) {
        request.job = Job::Report;
        if (!pages.empty() && !ReadPageRange(pages, report.fromPage, report.toPage)) {
            std::cerr << "--pages takes FROM-TO, two page numbers from 1 with FROM not above TO: "
                      << pages << '\n';
            return kExitUsage;
        }
        if (report.notPort && !report.port) {
            std::cerr << "--not needs --port\n";
            return kExitUsage;
        }
    }
#endif
    (void)decode;
    // A plan that does not fit in memory is a refused file, never an abort.
    try {
        return Run(request, argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "Not enough memory for " << ForTerminal(request.file) << '\n';
    } catch (const std::length_error&) {
        std::cerr << "Not enough memory for " << ForTerminal(request.file) << '\n';
    }
    return kExitNotLoaded;
}
