#include "readers/baplie_reader.h"

#include <chrono>
#include <cstring>

#include "platform/file_helpers.h"
#include "platform/numbers.h"
#include "platform/text_helpers.h"
#include "readers/colon_record_reader.h"
#include "readers/segment_context.h"

namespace quaymark {

namespace {

constexpr char kSegmentEnd = '\'';
// Free text cut by apostrophes is joined back piece by piece, each join
// decoding the whole text again. Real texts hold a few apostrophes; the limit
// keeps a file of thousands of pieces from growing without bound.
constexpr int kMaxFreeTextJoins = 32;

// Walks the segments of a file: the text between apostrophes. The text after
// the last apostrophe is the last entry and is never decoded.
class SegmentCursor {
public:
    explicit SegmentCursor(std::string_view bytes) : m_rest(bytes) {}
    std::string_view Next() {
        const void* end = std::memchr(m_rest.data(), kSegmentEnd, m_rest.size());
        std::size_t length = end ? static_cast<std::size_t>(static_cast<const char*>(end) - m_rest.data())
                                 : m_rest.size();
        std::string_view segment = m_rest.substr(0, length);
        m_rest.remove_prefix(end ? length + 1 : length);
        return segment;
    }

private:
    std::string_view m_rest;
};

int CountSegmentEnds(std::string_view bytes) {
    int count = 0;
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while (p < end) {
        const void* hit = std::memchr(p, kSegmentEnd, static_cast<std::size_t>(end - p));
        if (!hit) break;
        ++count;
        p = static_cast<const char*>(hit) + 1;
    }
    return count;
}

void SplitElements(std::string_view segment, std::vector<std::string_view>& elements) {
    elements.clear();
    if (segment.empty()) return;
    for (;;) {
        std::size_t plus = segment.find('+');
        elements.push_back(segment.substr(0, plus));
        if (plus == std::string_view::npos) return;
        segment.remove_prefix(plus + 1);
    }
}

std::string UnrecognisedText(int line, std::string_view segment) {
    return "Line " + IntText(line) + ": Unrecognized : " + std::string(segment);
}

DecodeResult HandToColonRecordReader(Workspace& workspace, Shell& shell, std::string_view bytes,
                                     const std::string& path) {
    workspace.currentFileName = path;
    std::vector<std::string_view> records;
    SegmentCursor cursor(bytes);
    for (int i = CountSegmentEnds(bytes); i >= 0; --i) records.push_back(cursor.Next());
    return DecodeChina(workspace, shell, records);
}

class BaplieDecoder {
public:
    BaplieDecoder(Workspace& workspace, Shell& shell, const std::string& path)
        : m_workspace(workspace), m_shell(shell), m_path(path), m_context(workspace, shell) {}

    DecodeResult Run(std::string_view bytes);

private:
    // Decodes the segments; false when a segment stopped the decode.
    bool DecodeSegments(std::string_view bytes);
    void WriteErrorLog();
    void Finish();

    Workspace& m_workspace;
    Shell& m_shell;
    const std::string& m_path;
    SegmentContext m_context;
    DecodeResult m_result;
    std::string m_log;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

DecodeResult BaplieDecoder::Run(std::string_view bytes) {
    CargoStore& store = m_workspace.store;
    store.ResetStore();
    m_shell.StoreCleared();
    m_shell.BeginBusy();

    SegmentCursor head(bytes);
    std::string_view first = head.Next();
    std::string_view second = head.Next();
    if (StartsWithNoCase(first, "00:BAPLIE:")) return HandToColonRecordReader(m_workspace, m_shell, bytes, m_path);
    if (!StartsWithNoCase(first, "UNB") && !StartsWithNoCase(second, "UNB")) {
        m_result.outcome = DecodeOutcome::NotBaplie;
        m_result.message = "File : " + m_path + "\r\n" + "is not a BAPLIE file!";
        m_shell.SetMessagePane(m_result.message);
        m_shell.EndBusy();
        return m_result;
    }

    const int lastIndex = CountSegmentEnds(bytes);
    m_result.segmentCount = lastIndex;
    m_shell.SetMessagePane("Decoding  " + IntText(lastIndex) + "  lines");
    m_shell.SetStatusText(StatusText::Right, "");
    m_shell.ProgressScale(lastIndex + 1);
    // Real plans carry 6 to 8 segments per container; room for the upper
    // estimate spares regrowing the table of a large plan.
    store.Reserve(lastIndex / 6 + 1, bytes.size() + bytes.size() / 2);
    m_log = "Errors for file " + m_path + "\r\n\r\n";

    if (!DecodeSegments(bytes)) {
        m_context.FlushGrowingFields();
        WriteErrorLog();
        m_result.outcome = DecodeOutcome::Stopped;
        m_result.errorLines = m_context.segmentCounter;
        m_result.message = m_context.stopRequested
                               ? m_shell.MessagePane()
                               : "File : " + m_path + "\r\n" + "Decoding stopped at line " +
                                     IntText(m_result.stoppedAtSegment) + ": the segment has no tag.";
        m_shell.EndBusy();
        return m_result;
    }
    WriteErrorLog();
    m_context.FinishLastContainer();
    Finish();
    return m_result;
}

bool BaplieDecoder::DecodeSegments(std::string_view bytes) {
    SegmentCursor cursor(bytes);
    std::string joined;          // a segment joined to the free text before it
    std::string previousJoined;  // keeps the previous segment alive when it was joined
    std::string_view previous;
    int previousJoins = 0;  // joins that built the previous segment
    auto& elements = m_context.elements;

    for (int i = 0; i < m_result.segmentCount; ++i) {
        if (i % 100 == 1) m_shell.ProgressTo(i);
        std::string_view segment = cursor.Next();
        bool wasJoined = false;
        for (;;) {
            SplitElements(segment, elements);
            if (elements.empty()) return true;  // an empty segment ends the file
            elements[0] = StripLeadingControl(elements[0]);
            const int status = RunSegmentHandler(m_context);
            if (elements[0].empty() || m_context.stopRequested) {
                m_result.stoppedAtSegment = i;
                return false;
            }
            if (status == 0) break;
            // An apostrophe inside free text cut the FTX segment: join the
            // rest to it once and decode the whole text again, in place of
            // what its earlier decode wrote. A piece that begins with a tag
            // and "+" is a malformed segment of its own, not more text.
            if (!wasJoined && i >= 1 && previousJoins < kMaxFreeTextJoins &&
                StripLeadingControl(previous).starts_with("FTX") && !IsHandledSegment(m_context)) {
                m_context.TakeBackFreeText();
                joined.assign(previous);
                joined += kSegmentEnd;
                joined += segment;
                segment = joined;
                wasJoined = true;
                continue;
            }
            const int count = ++m_result.unrecognisedCount;
            m_shell.AppendMessagePane("\r\n" + UnrecognisedText(i, segment));
            m_log += IntText(count) + ". " + UnrecognisedText(i, segment) + "\r\n";
            break;
        }
        if (wasJoined) {
            previousJoined.swap(joined);
            previous = previousJoined;
            ++previousJoins;
        } else {
            previous = segment;
            previousJoins = 0;
        }
    }
    return true;
}

void BaplieDecoder::WriteErrorLog() {
    // The log is a diagnostic: a failed write must not stop the decode.
    WriteFileAtomically(m_workspace.programFolder / "BError.Txt", m_log);
}

void BaplieDecoder::Finish() {
    CargoStore& store = m_workspace.store;
    m_shell.ProgressClear();
    m_workspace.currentFileName = std::string(FileNamePart(m_path));
    std::string_view folder = FolderPart(m_path);
    if (!folder.empty()) m_workspace.settings.WriteSetting("Config", "BapliePath", folder);
    m_result.errorLines = m_context.segmentCounter;

    if (store.ContainerCount() == 0) {
        m_shell.EndBusy();
        m_shell.SetStatusText(StatusText::Middle, "Error Loading");
        m_result.outcome = DecodeOutcome::NoContainers;
        m_result.message = m_path + "\r\n" + "No container definition found in file  ";
        m_shell.ShowMessage(MessageKind::Critical, "File Load", m_result.message);
        return;
    }
    m_result.outcome = DecodeOutcome::Loaded;
    m_shell.SetWindowTitle("Quaymark - " + m_workspace.currentFileName);
    m_shell.ProcessEvents();
    m_shell.PlanLoaded();

    m_result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    std::string summary = "Lines : " + IntText(m_result.segmentCount) + "\r\n" + "Decoding time  : " +
                          FormatNumber(m_result.seconds, "##0.000 sec") + "\r\n" + "Containers : " +
                          IntText(store.ContainerCount()) + "\r\n" + "Error lines : " +
                          IntText(m_result.errorLines) + "\r\n";
    if (m_result.unrecognisedCount == 0) {
        DeleteFile(m_workspace.programFolder / "BError.Txt");
    } else {
        summary += "\r\n" + IntText(m_result.unrecognisedCount) +
                   " lines unrecognized, see 'Berror.Txt' file for line list";
    }
    m_shell.SetSummaryPane(summary);
    m_shell.SetMessagePane(HeaderPaneText(store));
    m_shell.AddRecentFile(m_path);
    m_shell.EndBusy();
}

}  // namespace

std::string HeaderPaneText(const CargoStore& store) {
    std::string text;
    for (int entry = 0; entry <= 26; ++entry) {
        const std::string& line = store.HeaderInfo()[entry];
        if (line.empty()) continue;
        text += line;
        text += "\r\n";
    }
    return text;
}

DecodeResult DecodeBaplieBytes(Workspace& workspace, Shell& shell, std::string_view bytes,
                               const std::string& path) {
    // Some EDI tools write a UTF-8 byte order mark; it is not part of the
    // interchange and would hide the UNB tag.
    constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
    return BaplieDecoder(workspace, shell, path).Run(bytes);
}

DecodeResult DecodeBaplie(Workspace& workspace, Shell& shell, const std::string& path) {
    // An unreadable file reads as nothing and is then refused as not BAPLIE.
    std::string bytes = ReadWholeFile(path).value_or(std::string());
    return DecodeBaplieBytes(workspace, shell, bytes, path);
}

}  // namespace quaymark
