/*
 * Checks the interchange envelope while segments arrive in file order. UNA is judged once from the
 * raw bytes. After that, Segment keeps at most one open interchange and one open message, each
 * with its reference and a running count. UNT and UNZ close them and compare their declared count
 * and reference. A new UNB or UNH, an early UNZ, or End reports whatever is still open, because
 * its trailer never arrived.
 */
#include "validation/envelope_rules.h"

#include <cctype>

#include "platform/numbers.h"
#include "validation/edi_values.h"

namespace quaymark {

namespace {

constexpr std::size_t kServiceAdviceLength = 9;

// A separator must be a character no data is made of.
bool CanSeparate(char c) {
    const auto u = static_cast<unsigned char>(c);
    // Only printable characters from '!' to '~' that are not letters or digits qualify, so neither
    // a blank nor a control character can be a separator.
    return u > ' ' && u < 127 && !std::isalnum(u);
}

// What is wrong with the six characters after "UNA"; empty when nothing.
std::string ServiceAdviceFault(std::string_view advice) {
    if (advice.size() < kServiceAdviceLength) return "UNA is cut short: it needs six characters";
    const char component = advice[3], element = advice[4], decimal = advice[5];
    const char release = advice[6], terminator = advice[8];
    if (!CanSeparate(component) || !CanSeparate(element) || !CanSeparate(terminator))
        return "UNA separators must be punctuation characters";
    if (decimal != '.' && decimal != ',') return "UNA decimal mark must be '.' or ','";
    // A blank release character is allowed here but is left out of the differ check below, since
    // the separators can never be blanks.
    if (release != ' ' && !CanSeparate(release))
        return "UNA release character must be punctuation or a blank";
    if (component == element || component == terminator || element == terminator ||
        release == component || release == element || release == terminator)
        return "UNA service characters must all differ";
    return {};
}

}  // namespace

void EnvelopeRules::CheckServiceAdvice(std::string_view bytes) {
    if (!bytes.starts_with("UNA")) return;
    std::string fault = ServiceAdviceFault(bytes.substr(0, kServiceAdviceLength));
    if (!fault.empty()) m_sink.Add("una-invalid", 0, 1, std::move(fault));
}

void EnvelopeRules::Segment(const PlanSegment& segment) {
    // A new UNB first reports a message and an interchange left open, then starts an interchange
    // whose reference is element 5; UNB is not counted in any message.
    if (TagIs(segment, "UNB")) {
        NoTrailer(m_interchange, "missing-unz", "Interchange");
        NoTrailer(m_message, "missing-unt", "Message");
        m_interchange =
            Opened{segment.index, segment.line, std::string(ComponentOf(segment, 5, 0)), 0};
        return;
    }
    if (TagIs(segment, "UNH")) {
        NoTrailer(m_message, "missing-unt", "Message");
        m_message = Opened{segment.index, segment.line, std::string(ElementOf(segment, 1)), 0};
        // Only UNH counts toward the interchange, so the UNZ count is the number of messages.
        if (m_interchange) ++m_interchange->count;
    }
    // The increment falls after UNH opens the message and before UNT closes it, so both are
    // counted: UNH, BGM, UNT gives 3.
    if (m_message) ++m_message->count;
    if (TagIs(segment, "UNT")) CloseMessage(segment);
    if (TagIs(segment, "UNZ")) CloseInterchange(segment);
}

void EnvelopeRules::CloseMessage(const PlanSegment& trailer) {
    if (!m_message) return;
    const std::string_view declared = ElementOf(trailer, 1);
    // A count that is not all digits is left alone here; the segment rules report it as text in a
    // coded field.
    if (IsDigits(declared) && LeadingNumber(declared) != m_message->count) {
        m_sink.Add("unt-count", trailer,
                   "UNT declares " + std::string(declared) + " segments; the message has " +
                       IntText(m_message->count) + " from UNH to UNT");
    }
    const std::string_view reference = ElementOf(trailer, 2);
    if (reference != m_message->reference) {
        m_sink.Add("unt-reference", trailer,
                   "UNT reference \"" + std::string(reference) + "\" differs from UNH's \"" +
                       m_message->reference + "\"");
    }
    m_message.reset();
}

void EnvelopeRules::CloseInterchange(const PlanSegment& trailer) {
    // A UNZ that arrives while a message is still open first reports that message's missing UNT.
    NoTrailer(m_message, "missing-unt", "Message");
    if (!m_interchange) return;
    const std::string_view declared = ElementOf(trailer, 1);
    if (IsDigits(declared) && LeadingNumber(declared) != m_interchange->count) {
        m_sink.Add("unz-count", trailer,
                   "UNZ declares " + std::string(declared) + " messages; the interchange has " +
                       IntText(m_interchange->count));
    }
    const std::string_view reference = ElementOf(trailer, 2);
    if (reference != m_interchange->reference) {
        m_sink.Add("unz-reference", trailer,
                   "UNZ reference \"" + std::string(reference) + "\" differs from UNB's \"" +
                       m_interchange->reference + "\"");
    }
    m_interchange.reset();
}

void EnvelopeRules::NoTrailer(std::optional<Opened>& opened, std::string_view rule,
                              std::string_view what) {
    if (!opened) return;
    // The rule name picks the missing trailer's tag for the text.
    const bool message = rule == "missing-unt";
    m_sink.Add(rule, opened->segment, opened->line,
               std::string(what) + " \"" + opened->reference + "\" has no " +
                   (message ? "UNT" : "UNZ") + ": the file is cut short or the trailer is lost");
    // Resetting means a later End or UNB cannot report the same opening twice.
    opened.reset();
}

void EnvelopeRules::End() {
    // The message is reported before the interchange that holds it.
    NoTrailer(m_message, "missing-unt", "Message");
    NoTrailer(m_interchange, "missing-unz", "Interchange");
}

}  // namespace quaymark
