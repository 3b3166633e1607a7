#include "readers/baplie_reader.h"

#include <algorithm>

#include "platform/numbers.h"
#include "platform/text_helpers.h"
#include "readers/body_grammar.h"
#include "readers/edi_tokenizer.h"
#include "readers/edifact_interchange.h"
#include "readers/segment_context.h"
#include "readers/segment_handlers.h"
#include "readers/unit_limit.h"

namespace quaymark {

namespace {

// Free text cut by apostrophes is joined back piece by piece, each join
// decoding the whole text again. Real texts hold a few apostrophes; the limit
// keeps a file of thousands of pieces from growing without bound.
constexpr int kMaxFreeTextJoins = 32;

// Some EDI tools write a UTF-8 byte order mark; it is not part of the
// interchange and would hide the first tag.
std::string_view WithoutByteOrderMark(std::string_view bytes) {
    constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
    if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
    return bytes;
}

class BaplieDecoder {
  public:
    BaplieDecoder(std::string_view path, ReadTarget& target)
        : m_target(target), m_context(target.store, target.reference, target.dateTimeStyle, path) {}

    ReadReport Run(std::string_view bytes);

  private:
    // Decodes the segments; false when a segment stopped the decode.
    bool DecodeSegments(EdiTokenizer& tokenizer);
    void SplitSegment(std::string_view segment);
    void Unrecognised(int line, std::string_view segment);
    void Misplaced(int line, std::string_view segment);
    // Reads the message that a UNH has just begun in the layout its segments
    // follow, and says so when its label names another.
    void ReadInLayoutOfBody(const EdiTokenizer& afterHeader);

    ReadTarget& m_target;
    SegmentContext m_context;
    ReadReport m_report;
    // False when the file holds no release character at all.
    bool m_mayRelease = true;
};

ReadReport BaplieDecoder::Run(std::string_view bytes) {
    CargoStore& store = m_target.store;
    store.ResetStore();

    EdiTokenizer tokenizer(bytes);
    if (const std::string fault = tokenizer.ServiceAdviceFault(); !fault.empty()) {
        m_report.outcome = ReadOutcome::Stopped;
        m_report.stoppedAtSegment = 0;
        m_report.stoppedByHandler = true;
        m_report.message =
            "File : " + std::string(m_context.path) + "\r\n" + "cannot be read: " + fault + ".";
        return m_report;
    }
    m_context.syntax = tokenizer.Syntax();
    m_mayRelease = tokenizer.MayRelease();
    if (!IsEdifactInterchange(bytes)) {
        m_report.outcome = ReadOutcome::NotBaplie;
        m_report.message =
            "File : " + std::string(m_context.path) + "\r\n" + "is not a BAPLIE file!";
        return m_report;
    }

    const int lastIndex = tokenizer.CountSegments();
    m_report.segmentCount = lastIndex;
    if (m_target.listener) m_target.listener->Started(lastIndex);
    m_target.progress.ProgressScale(lastIndex + 1);
    // Real plans carry 6 to 8 segments per container; room for the upper
    // estimate spares regrowing the table of a large plan, but never for more
    // units than a plan may hold, so a file of short segments is not refused
    // for memory it would not use.
    store.Reserve(std::min(lastIndex / 6, kMaxUnits) + 1, bytes.size() + bytes.size() / 2);

    const bool finished = DecodeSegments(tokenizer);
    m_report.errorLines = m_context.segmentCounter;
    m_report.breakBulkFound = m_context.breakBulkFound;
    m_report.version = m_context.versionText;
    if (!finished) {
        m_context.FlushGrowingFields();
        m_report.outcome = ReadOutcome::Stopped;
        m_report.stoppedByHandler = m_context.stopRequested;
        m_report.message =
            m_context.stopRequested
                ? m_context.stopMessage
                : "File : " + std::string(m_context.path) + "\r\n" + "Decoding stopped at line " +
                      IntText(m_report.stoppedAtSegment) + ": the segment has no tag.";
        return m_report;
    }
    FinishDecode(m_context);
    m_report.blockedSlots = m_context.blockedSlots;
    m_report.weightsFromVgm = m_context.weightsFromVgm;
    if (store.ContainerCount() == 0) {
        m_report.outcome = ReadOutcome::NoContainers;
        m_report.message =
            std::string(m_context.path) + "\r\n" + "No container definition found in file  ";
    } else {
        m_report.outcome = ReadOutcome::Loaded;
    }
    return m_report;
}

void BaplieDecoder::SplitSegment(std::string_view segment) {
    m_context.segment.Split(segment, m_context.syntax, m_mayRelease);
    auto& elements = m_context.segment.Elements();
    if (!elements.empty()) elements[0] = StripLeadingControl(elements[0]);
}

bool BaplieDecoder::DecodeSegments(EdiTokenizer& tokenizer) {
    std::string joined;          // a segment joined to the free text before it
    std::string previousJoined;  // keeps the previous segment alive when it was joined
    std::string_view previous;
    int previousJoins = 0;  // joins that built the previous segment
    const auto& elements = m_context.segment.Elements();

    for (int i = 0; i < m_report.segmentCount; ++i) {
        if (i % 100 == 1) m_target.progress.ProgressTo(i);
        std::string_view segment = tokenizer.Next();
        m_context.segmentIndex = i;
        bool wasJoined = false;
        for (;;) {
            SplitSegment(segment);
            if (elements.empty()) return true;  // an empty segment ends the file
            if (m_context.segment.TooLong()) {
                Unrecognised(i, segment);
                break;
            }
            const int status = RunSegmentHandler(m_context);
            if (elements[0].empty() || m_context.stopRequested) {
                m_report.stoppedAtSegment = i;
                return false;
            }
            if (m_context.messageStarted) ReadInLayoutOfBody(tokenizer);
            if (status == 0) break;
            if (status == kHandlerMisplaced) {
                Misplaced(i, segment);
                break;
            }
            // An apostrophe inside free text cut the FTX segment: join the
            // rest to it once and decode the whole text again, in place of
            // what its earlier decode wrote. A piece that begins with a tag
            // and "+" is a malformed segment of its own, not more text.
            if (!wasJoined && i >= 1 && previousJoins < kMaxFreeTextJoins &&
                StripLeadingControl(previous).starts_with("FTX") && !IsHandledSegment(m_context)) {
                m_context.TakeBackFreeText();
                joined.assign(previous);
                joined += m_context.syntax.terminator;
                joined += segment;
                segment = joined;
                wasJoined = true;
                continue;
            }
            Unrecognised(i, segment);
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

void BaplieDecoder::Unrecognised(int line, std::string_view segment) {
    const int count = ++m_report.unrecognisedCount;
    if (m_report.firstUnrecognised.size() < ReadReport::kKeptUnrecognised)
        m_report.firstUnrecognised.push_back({line, std::string(segment)});
    if (m_target.listener) m_target.listener->Unrecognised(count, line, segment);
}

void BaplieDecoder::Misplaced(int line, std::string_view segment) {
    const int count = ++m_report.misplacedCount;
    if (m_report.firstMisplaced.size() < ReadReport::kKeptUnrecognised)
        m_report.firstMisplaced.push_back({line, std::string(segment)});
    if (m_target.listener) m_target.listener->Misplaced(count, line, segment);
}

void BaplieDecoder::ReadInLayoutOfBody(const EdiTokenizer& afterHeader) {
    m_context.messageStarted = false;
    const std::optional<BaplieGrammar> body = GrammarOfBody(afterHeader, m_mayRelease);
    if (!body || *body == m_context.grammar) return;
    m_context.grammar = *body;
    if (m_report.layoutNotes.size() < ReadReport::kKeptLayoutNotes) {
        m_report.layoutNotes.push_back(
            LayoutNote(m_context.ElementOrEmpty(1), m_context.versionText, *body));
    }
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

bool IsColonRecordFile(std::string_view bytes) {
    return StartsWithNoCase(WithoutByteOrderMark(bytes), "00:BAPLIE:");
}

bool IsEdifactInterchange(std::string_view bytes) {
    EdiTokenizer head(bytes);
    const std::string_view first = head.Next();
    const std::string_view second = head.Next();
    return StartsWithNoCase(first, "UNB") || StartsWithNoCase(second, "UNB");
}

ReadReport DecodeBaplie(std::string_view bytes, std::string_view path, ReadTarget& target) {
    return BaplieDecoder(path, target).Run(bytes);
}

}  // namespace quaymark
