#include "session/open_plan.h"

#include <chrono>
#include <new>
#include <stdexcept>

#include "platform/atomic_file_writer.h"
#include "platform/file_helpers.h"
#include "platform/numbers.h"
#include "platform/open_plan_guard.h"
#include "platform/remembered_setting.h"
#include "platform/text_helpers.h"
#include "readers/baplie_reader.h"
#include "readers/colon_record_reader.h"
#include "readers/edifact_interchange.h"
#include "readers/rkem_reader.h"
#include "session/plan_folders.h"
#include "session/recent_files.h"

namespace quaymark {

namespace {

constexpr std::string_view kErrorLogName = "BError.Txt";

// Shown in the message pane as they come; a file of millions of them would
// fill the pane (and memory) for nothing, so beyond these the log file alone
// has them.
constexpr int kUnrecognisedShown = 10000;
constexpr std::size_t kUnrecognisedPaneBytes = 1024 * 1024;

std::string UnrecognisedText(int line, std::string_view segment) {
    return "Line " + IntText(line) + ": Unrecognized : " + std::string(segment);
}

std::string MisplacedText(int line, std::string_view segment) {
    return "Line " + IntText(line) + ": Misplaced : " + std::string(segment);
}

// The first unrecognised segments, appended to the message pane under the
// decode's announcement.
class UnrecognisedPane {
  public:
    // overflowNote ends the list when the pane has shown enough.
    UnrecognisedPane(MainPanes& panes, std::string_view overflowNote)
        : m_panes(panes), m_overflowNote(overflowNote) {}

    // count numbers the line among those listed.
    void Append(int count, std::string_view line) {
        if (m_paneFull) return;
        const std::string text = "\r\n" + std::string(line);
        m_paneBytes += text.size();
        if (count <= kUnrecognisedShown && m_paneBytes <= kUnrecognisedPaneBytes) {
            m_panes.AppendMessagePane(text);
        } else {
            m_paneFull = true;
            m_panes.AppendMessagePane(m_overflowNote);
        }
    }

  private:
    MainPanes& m_panes;
    std::string_view m_overflowNote;
    std::size_t m_paneBytes = 0;
    bool m_paneFull = false;
};

// "BError.Txt": every unrecognised segment of the decode, streamed to the file
// as the reader meets it, and the first ones into the message pane, under the
// decode's announcement.
class ErrorLog : public ReadListener {
  public:
    ErrorLog(const std::filesystem::path& file, const std::string& path, MainPanes& panes)
        : m_refusal(PlanOverwriteRefusal(file, path)),
          m_writer(file),
          m_panes(panes),
          m_pane(panes, "\r\n(further unrecognized lines are listed in 'BError.Txt' only)") {
        m_writer.Write("Errors for file " + path + "\r\n\r\n");
    }

    void Started(int segmentCount) override {
        m_panes.SetMessagePane("Decoding  " + IntText(segmentCount) + "  lines");
        m_panes.SetStatusText(StatusText::Right, "");
    }

    void Unrecognised(int, int line, std::string_view segment) override {
        Log(UnrecognisedText(line, segment));
    }

    void Misplaced(int, int line, std::string_view segment) override {
        Log(MisplacedText(line, segment));
    }

    // The log is a diagnostic: a failed write never stops a decode, but it is
    // said where the summary would point to the file.
    // A plan read from the log's own name keeps its bytes.
    std::string Commit() { return m_refusal.empty() ? m_writer.Commit() : m_refusal; }

  private:
    // Unrecognised and misplaced segments are numbered together, in file order.
    void Log(const std::string& text) {
        ++m_logged;
        m_line.assign(IntText(m_logged)).append(". ").append(text).append("\r\n");
        WriteCapped(m_line);
        m_pane.Append(m_logged, text);
    }

    // A file of nothing but unknown segments would otherwise be copied into
    // the program folder many times over; the last line says the list stops.
    void WriteCapped(const std::string& line) {
        if (m_logFull) return;
        if (m_logBytes + line.size() > kMaxLogBytes) {
            m_writer.Write("(the list stops here: " + std::string(kErrorLogName) +
                           " holds at most " + IntText(kMaxLogBytes / (1024 * 1024)) + " MB)\r\n");
            m_logFull = true;
            return;
        }
        m_logBytes += line.size();
        m_writer.Write(line);
    }

    static constexpr std::size_t kMaxLogBytes = 16u * 1024 * 1024;

    std::string m_refusal;
    AtomicFileWriter m_writer;
    MainPanes& m_panes;
    UnrecognisedPane m_pane;
    std::string m_line;
    int m_logged = 0;
    std::size_t m_logBytes = 0;
    bool m_logFull = false;
};

// A colon-record file is read with a warning and without a log: its records
// of unknown types go to the message pane only.
class ColonRecordPane : public ReadListener {
  public:
    ColonRecordPane(const std::string& path, MainPanes& panes)
        : m_path(path),
          m_panes(panes),
          m_pane(panes, "\r\n(further unrecognized records are not listed)") {}

    void Started(int recordCount) override {
        m_panes.SetMessagePane("File : " + m_path + "\r\n" + "is not a BAPLIE file!" + "\r\n" +
                               "QUAYMARK will attempt to decode file." +
                               "It is up to you to check if result is correct" + "Decoding  " +
                               IntText(recordCount) + "  lines");
        m_panes.SetStatusText(StatusText::Right, "");
    }

    void Unrecognised(int count, int line, std::string_view segment) override {
        m_pane.Append(count, UnrecognisedText(line, segment));
    }

  private:
    const std::string& m_path;
    MainPanes& m_panes;
    UnrecognisedPane m_pane;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// "3 lines unrecognized, see 'Berror.Txt' file for line list".
std::string LoggedLinesText(int count, std::string_view what, const std::string& logError) {
    std::string text = IntText(count) + " lines " + std::string(what);
    if (logError.empty()) return text + ", see 'Berror.Txt' file for line list";
    return text + "; the list could not be written: " + logError;
}

std::string DecodeSummary(const OpenPlanResult& result, int containers,
                          const std::string& logError) {
    const ReadReport& report = result.report;
    std::string summary = "Lines : " + IntText(report.segmentCount) + "\r\n" +
                          "Decoding time  : " + FormatNumber(result.seconds, "##0.000 sec") +
                          "\r\n" + "Containers : " + IntText(containers) + "\r\n" +
                          "Error lines : " + IntText(report.errorLines) + "\r\n";
    if (result.reader == PlanReader::ColonRecords) {
        return summary + "Missing Lines : " + IntText(report.missingRecords) + "\r\n" +
               "Please note:" + "\r\n" + "THIS IS NOT BAPLIE FILE";
    }
    if (!report.version.empty()) summary += "Version : " + report.version + "\r\n";
    if (report.blockedSlots > 0)
        summary += "Blocked slots : " + IntText(report.blockedSlots) + "\r\n";
    if (report.weightsFromVgm > 0)
        summary += "Weights from VGM : " + IntText(report.weightsFromVgm) + "\r\n";
    for (const std::string& note : report.layoutNotes) summary += note + "\r\n";
    if (report.unrecognisedCount > 0)
        summary += "\r\n" + LoggedLinesText(report.unrecognisedCount, "unrecognized", logError);
    if (report.misplacedCount > 0)
        summary += "\r\n" + LoggedLinesText(report.misplacedCount, "misplaced", logError);
    return summary;
}

PlanReader ReaderFor(PlanFormat format, std::string_view bytes) {
    if (format == PlanFormat::Rkem) return PlanReader::Rkem;
    return IsColonRecordFile(bytes) ? PlanReader::ColonRecords : PlanReader::Baplie;
}

// Where the open dialog of each File menu entry starts: the folder of the last
// file it read.
constexpr TextSetting kBaplieFolder{"Config", "BapliePath", "", 255};
constexpr TextSetting kRkemFolder{"Config", "RKEMpath", "", 255};

const TextSetting* FolderSettingOf(PlanReader reader) {
    switch (reader) {
        case PlanReader::Baplie:
            return &kBaplieFolder;
        case PlanReader::Rkem:
            return &kRkemFolder;
        case PlanReader::ColonRecords:
            break;
    }
    return nullptr;
}

// The use counter of the reader, in section Counts.
std::string_view UseCounterOf(PlanReader reader) {
    switch (reader) {
        case PlanReader::Rkem:
            return "LoadStar";
        case PlanReader::ColonRecords:
            return "China";
        case PlanReader::Baplie:
            break;
    }
    return {};
}

// Everything from the read to the end of the reader; the panes are told what
// happens as it happens.
void ReadAndDecode(Workspace& workspace, SessionUi& ui, const std::string& path,
                   const FileRead& file, OpenPlanResult& result, std::string& logError) {
    ReadTarget target{workspace.store, workspace.reference, workspace.dateTimeStyle, ui.progress};
    if (result.reader == PlanReader::Rkem) {
        ui.panes.SetMessagePane("Decoding LoadStar File");
        ui.progress.ProcessEvents();
        result.report = ReadRkemFile(file.bytes, path, target);
        return;
    }
    if (result.reader == PlanReader::ColonRecords) {
        ColonRecordPane pane(path, ui.panes);
        target.listener = &pane;
        result.report = DecodeChina(file.bytes, path, target);
        return;
    }
    ErrorLog log(workspace.programFolder / kErrorLogName, path, ui.panes);
    target.listener = &log;
    result.report = DecodeBaplie(file.bytes, path, target);
    // Only a decode that ran through the segments leaves a log behind.
    if (result.report.outcome == ReadOutcome::Loaded ||
        result.report.outcome == ReadOutcome::NoContainers ||
        result.report.outcome == ReadOutcome::Stopped) {
        logError = log.Commit();
    }
}

void ShowLoadedPlan(Workspace& workspace, SessionUi& ui, OpenPlanResult& result,
                    const std::string& path, RecentFiles* recent,
                    std::chrono::steady_clock::time_point start, const std::string& logError) {
    ui.panes.SetWindowTitle("Quaymark - " + workspace.currentFileName);
    ui.progress.ProcessEvents();
    ui.panes.PlanLoaded();
    result.seconds = SecondsSince(start);
    if (const std::string_view counter = UseCounterOf(result.reader); !counter.empty())
        workspace.settings.CountUse(counter);
    if (result.reader == PlanReader::Rkem) {
        // A LoadStar list has no summary; its header is the vessel code.
        ui.panes.SetMessagePane("LoadStar file\r\n" + workspace.store.HeaderInfo()[1]);
        return;
    }
    const std::filesystem::path log = workspace.programFolder / kErrorLogName;
    if (result.reader == PlanReader::Baplie && result.report.unrecognisedCount == 0 &&
        result.report.misplacedCount == 0 && !IsSameFile(log, path))
        DeleteFile(log);
    ui.panes.SetSummaryPane(DecodeSummary(result, workspace.store.ContainerCount(), logError));
    std::string header = HeaderPaneText(workspace.store);
    // A message read in another layout than its label is said under its header.
    for (const std::string& note : result.report.layoutNotes) header += note + "\r\n";
    ui.panes.SetMessagePane(header);
    if (recent != nullptr && result.reader == PlanReader::Baplie) {
        recent->AddRecentFile(path, ui.questions);
        ui.panes.RecentFilesChanged();
    }
}

// The file is read and checked first: a file that cannot be read, or a BAPLIE
// entry's file that is no EDIFACT interchange, is refused (NotBaplie) with a
// warning before anything of the loaded plan is let go.
bool RefusedUnloaded(SessionUi& ui, const std::string& path, const FileRead& file,
                     OpenPlanResult& result) {
    std::string reason;
    if (!file.Ok()) {
        result.readError = file.error;
        reason = "\r\n(" + file.error + ")";
    } else if (result.reader != PlanReader::Baplie || IsEdifactInterchange(file.bytes)) {
        return false;
    }
    result.report.outcome = ReadOutcome::NotBaplie;
    result.report.message = "File : " + path + "\r\n" + "is not a BAPLIE file!" + reason;
    ui.questions.ShowMessage(MessageKind::Warning, "File Load", result.report.message);
    return true;
}

}  // namespace

OpenPlanResult OpenPlan(Workspace& workspace, SessionUi& ui, const std::string& path,
                        RecentFiles* recent, PlanFormat format) {
    // The decode time counts the read too.
    const auto start = std::chrono::steady_clock::now();
    OpenPlanResult result;
    FileRead file;
    try {
        file = ReadFile(path, kMaxPlanFileBytes);
    } catch (const std::bad_alloc&) {
        file.error = "not enough memory to read it";
    }
    if (file.Ok()) result.reader = ReaderFor(format, file.bytes);
    if (RefusedUnloaded(ui, path, file, result)) return result;
    workspace.store.ResetStore();
    // Only a BAPLIE file that joins the recent list has a copy to remap.
    workspace.currentBapliePath.clear();
    workspace.planPath = path;
    ui.panes.StoreCleared();
    ui.progress.BeginBusy();
    std::string logError;
    try {
        ReadAndDecode(workspace, ui, path, file, result, logError);
    } catch (const std::bad_alloc&) {
        result.outOfMemory = true;
    } catch (const std::length_error&) {
        result.outOfMemory = true;
    }
    if (result.outOfMemory) {
        workspace.store.ResetStore();
        result.report.outcome = ReadOutcome::Stopped;
        result.report.message =
            "File : " + path + "\r\n" + "is too large to decode: not enough memory.";
    }
    ui.progress.ProgressClear();
    if (result.report.breakBulkFound) {
        ui.panes.EnableBreakBulkReport();
        ui.panes.AppendMessagePane("\r\nBreak bulk cargo detected\r\n");
    }

    const ReadOutcome outcome = result.report.outcome;
    if (outcome == ReadOutcome::Loaded || outcome == ReadOutcome::NoContainers) {
        workspace.currentFileName = std::string(FileNamePart(path));
        const std::string_view folder = FolderPart(path);
        const TextSetting* setting = FolderSettingOf(result.reader);
        if (!folder.empty() && setting != nullptr) {
            result.settingsError = workspace.settings
                                       .Edit([folder, setting](SettingsEditor& editor) {
                                           setting->Write(editor, folder);
                                       })
                                       .error;
        }
    }
    if (outcome == ReadOutcome::Loaded) {
        ShowLoadedPlan(workspace, ui, result, path, recent, start, logError);
        ui.progress.EndBusy();
        return result;
    }

    ui.progress.EndBusy();
    ui.panes.PlanAbsent();
    // A stop without a handler's word keeps the pane as the decode left it.
    const bool tellInPane = outcome == ReadOutcome::NotBaplie ||
                            outcome == ReadOutcome::OtherFormat || result.outOfMemory ||
                            result.report.stoppedByHandler;
    if (tellInPane) ui.panes.SetMessagePane(result.report.message);
    if (outcome == ReadOutcome::NoContainers) {
        ui.panes.SetStatusText(StatusText::Middle, "Error Loading");
        ui.questions.ShowMessage(MessageKind::Critical, "File Load", result.report.message);
    } else if (outcome == ReadOutcome::OtherFormat) {
        ui.questions.ShowMessage(MessageKind::Warning, "File Load", result.report.message);
    } else if (result.outOfMemory) {
        ui.questions.ShowMessage(MessageKind::Critical, "File Load", result.report.message);
    } else if (outcome == ReadOutcome::Stopped && result.reader == PlanReader::Rkem) {
        ui.questions.ShowMessage(MessageKind::Information, "Loadstar", result.report.message);
    }
    return result;
}

std::string LastPlanFolder(const Workspace& workspace, PlanFormat format) {
    const TextSetting& setting = format == PlanFormat::Rkem ? kRkemFolder : kBaplieFolder;
    return setting.Read(workspace.settings, workspace.programFolder.string());
}

OpenPlanResult OpenRecentPlan(Workspace& workspace, SessionUi& ui, RecentFiles& recent, int k) {
    OpenPlanResult result;
    if (k < 0 || k >= RecentFiles::kCount) return result;
    const std::filesystem::path copy = recent.CopyPath(k);
    if (!FileExists(copy)) {
        ui.questions.ShowMessage(MessageKind::Critical, "Quaymark", "Recent file not found !");
        result.readError = "the file does not exist";
        return result;
    }
    ui.panes.SetStatusText(StatusText::Middle, "Loading recent file " + RecentFiles::CopyName(k));
    result = OpenPlan(workspace, ui, copy.string(), &recent);
    if (!result.Loaded()) return result;
    workspace.currentBapliePath = RecentFiles::CopyName(k);
    ui.panes.SetWindowTitle("Quaymark - " + recent.Caption(k));
    return result;
}

}  // namespace quaymark
