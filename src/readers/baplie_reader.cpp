#include "readers/baplie_reader.h"

#include <cstring>

#include "platform/numbers.h"
#include "platform/text_helpers.h"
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
        std::size_t length =
            end ? static_cast<std::size_t>(static_cast<const char*>(end) - m_rest.data())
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

// Some EDI tools write a UTF-8 byte order mark; it is not part of the
// interchange and would hide the UNB tag.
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
    bool DecodeSegments(std::string_view bytes);
    void Unrecognised(int line, std::string_view segment);

    ReadTarget& m_target;
    SegmentContext m_context;
    ReadReport m_report;
};

ReadReport BaplieDecoder::Run(std::string_view bytes) {
    CargoStore& store = m_target.store;
    store.ResetStore();

    SegmentCursor head(bytes);
    std::string_view first = head.Next();
    std::string_view second = head.Next();
    if (!StartsWithNoCase(first, "UNB") && !StartsWithNoCase(second, "UNB")) {
        m_report.outcome = ReadOutcome::NotBaplie;
        m_report.message =
            "File : " + std::string(m_context.path) + "\r\n" + "is not a BAPLIE file!";
        return m_report;
    }

    const int lastIndex = CountSegmentEnds(bytes);
    m_report.segmentCount = lastIndex;
    if (m_target.listener) m_target.listener->Started(lastIndex);
    m_target.progress.ProgressScale(lastIndex + 1);
    // Real plans carry 6 to 8 segments per container; room for the upper
    // estimate spares regrowing the table of a large plan.
    store.Reserve(lastIndex / 6 + 1, bytes.size() + bytes.size() / 2);

    const bool finished = DecodeSegments(bytes);
    m_report.errorLines = m_context.segmentCounter;
    m_report.breakBulkFound = m_context.breakBulkFound;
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
    m_context.FinishLastContainer();
    if (store.ContainerCount() == 0) {
        m_report.outcome = ReadOutcome::NoContainers;
        m_report.message =
            std::string(m_context.path) + "\r\n" + "No container definition found in file  ";
    } else {
        m_report.outcome = ReadOutcome::Loaded;
    }
    return m_report;
}

bool BaplieDecoder::DecodeSegments(std::string_view bytes) {
    SegmentCursor cursor(bytes);
    std::string joined;          // a segment joined to the free text before it
    std::string previousJoined;  // keeps the previous segment alive when it was joined
    std::string_view previous;
    int previousJoins = 0;  // joins that built the previous segment
    auto& elements = m_context.elements;

    for (int i = 0; i < m_report.segmentCount; ++i) {
        if (i % 100 == 1) m_target.progress.ProgressTo(i);
        std::string_view segment = cursor.Next();
        bool wasJoined = false;
        for (;;) {
            SplitElements(segment, elements);
            if (elements.empty()) return true;  // an empty segment ends the file
            elements[0] = StripLeadingControl(elements[0]);
            const int status = RunSegmentHandler(m_context);
            if (elements[0].empty() || m_context.stopRequested) {
                m_report.stoppedAtSegment = i;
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

ReadReport DecodeBaplie(std::string_view bytes, std::string_view path, ReadTarget& target) {
    return BaplieDecoder(path, target).Run(WithoutByteOrderMark(bytes));
}

}  // namespace quaymark
