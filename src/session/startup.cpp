/*
 * Does the start-up and exit bookkeeping that needs no window. It creates and updates the
 * configuration file, warns of missing reference tables, opens a plan named on the command line,
 * and keeps the usage counts Run, Time and Files for the About box. ProgramRun records the clock's
 * seconds when built. Both About and ExitProgram add the minutes since then to the stored Time,
 * but only ExitProgram writes the sum back. Time and date come through RunClock, so tests can
 * replace both.
 */
#include "session/startup.h"

#include <array>
#include <ctime>

#include "platform/file_helpers.h"
#include "platform/numbers.h"

namespace quaymark {

namespace {

// Written only when no file exists; every section is present and empty.
constexpr std::string_view kNewConfiguration =
    ";QUAYMARK configuration file\r\n[Config]\r\n\r\n[Recent]\r\n\r\n[Counts]\r\n\r\n";
constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kCounterReadSize = 10;
constexpr int kLongReadSize = 20;

std::chrono::year_month_day LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, hence the adjustments below.
    localtime_r(&now, &local);
    return std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                       std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                       std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}

}  // namespace

RunClock SystemRunClock() {
    // Steady-clock seconds have an arbitrary epoch; only differences of two readings are used.
    return RunClock{[] {
                        return std::chrono::duration<double>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                            .count();
                    },
                    LocalToday};
}

std::string InstallDateText(const std::chrono::year_month_day& date) {
    if (!date.ok()) return {};
    // c_encoding numbers Sunday as 0, matching the order of kDays.
    const unsigned weekday = std::chrono::weekday(std::chrono::sys_days(date)).c_encoding();
    const unsigned day = static_cast<unsigned>(date.day());
    std::string text(kDays[weekday]);
    text += ", ";
    // The day is always two digits: day 5 gives "05".
    text += static_cast<char>('0' + day / 10);
    text += static_cast<char>('0' + day % 10);
    text += " ";
    text += kMonths[static_cast<unsigned>(date.month()) - 1];
    text += " ";
    text += FormatNumber(static_cast<int>(date.year()), "0000");
    return text;
}

Outcome EnsureConfigurationFile(const std::filesystem::path& file) {
    // An unreadable file is still there: it is not replaced.
    std::error_code error;
    // An error while checking counts as present, so a file that might exist is never overwritten;
    // an empty Outcome means no failure.
    if (std::filesystem::exists(file, error) || error) return {};
    return WriteFileAtomically(file, kNewConfiguration);
}

ProgramRun::ProgramRun(Workspace& workspace, RunClock clock)
    : m_workspace(workspace), m_clock(std::move(clock)), m_startSeconds(m_clock.seconds()) {}

std::string ProgramRun::PrepareConfiguration() {
    Settings& settings = m_workspace.settings;
    // A file the program cannot read is left alone: said once, then the run
    // goes on with the defaults.
    if (std::string warning = settings.ReadProblemWarning(); !warning.empty()) return warning;
    if (const Outcome made = EnsureConfigurationFile(settings.Path()); !made.Ok())
        return made.Reason();
    return settings
        .Edit([this](SettingsEditor& editor) {
            // Install is written once: a non-empty stored value is kept.
            if (editor.Read("Config", "Install", "", kLongReadSize).empty())
                editor.Write("Config", "Install", InstallDateText(m_clock.today()));
            editor.CountUse("Run");
        })
        .error;
}

std::vector<std::string> MissingReferenceWarnings(const ReferenceData& reference) {
    std::vector<std::string> warnings;
    if (reference.PortCount() < 1) {
        warnings.emplace_back(
            "ISOPorts.Dat file containing ports name abbreviations not found in "
            "working folder. Port names will not be decoded!.");
    }
    if (reference.TypeUpperBound() == 0) {
        warnings.emplace_back("ISOTypes.Dat file containing containers descriptions not found.");
    }
    return warnings;
}

void ProgramRun::WarnMissingReference(Questions& questions) const {
    for (const auto& warning : MissingReferenceWarnings(m_workspace.reference)) {
        questions.ShowMessage(MessageKind::Warning, "Quaymark", warning);
    }
}

void ProgramRun::OpenCommandLine(std::string_view commandLine, SessionUi& ui, RecentFiles* recent) {
    if (commandLine.empty()) return;
    // A lone double quote leaves an empty view after the first removal, hence the check before
    // back().
    if (commandLine.front() == '"') commandLine.remove_prefix(1);
    if (!commandLine.empty() && commandLine.back() == '"') commandLine.remove_suffix(1);
    std::string path(commandLine);
    if (FileExists(path)) {
        ui.panes.SetStatusText(StatusText::Middle, "Loading file " + path);
        OpenPlan(m_workspace, ui, path, recent);
    } else {
        ui.questions.ShowMessage(MessageKind::Critical, "Quaymark", path + "\r\nNot Found !");
    }
}

long long ProgramRun::MinutesOfRun() const {
    // Example: 90 seconds give 1.5, which rounds to 2; 150 seconds give 2.5, which also rounds to
    // 2.
    return RoundHalfEven((m_clock.seconds() - m_startSeconds) / 60);
}

AboutFigures ProgramRun::About() const {
    const Settings& settings = m_workspace.settings;
    AboutFigures figures;
    figures.installed = settings.ReadSetting("Config", "Install", "", kLongReadSize);
    figures.started = settings.ReadSetting("Counts", "Run", "0", kCounterReadSize) + " times";
    const double time = LeadingNumber(settings.ReadSetting("Counts", "Time", "0", kLongReadSize));
    // Stored Time plus this run's minutes so far; nothing is written here.
    figures.timeUsed = IntText(RoundHalfEven(time) + MinutesOfRun()) + " min";
    figures.files = settings.ReadSetting("Counts", "Files", "0", kCounterReadSize);
    return figures;
}

void ProgramRun::ExitProgram() {
    Settings& settings = m_workspace.settings;
    const double time = LeadingNumber(settings.ReadSetting("Counts", "Time", "0", kLongReadSize));
    // The sum replaces Time, so the next run starts counting from it.
    settings.WriteSetting("Counts", "Time", " " + IntText(RoundHalfEven(time) + MinutesOfRun()));
    DeleteFile(m_workspace.programFolder / "Analyse.Txt");
}

}  // namespace quaymark
