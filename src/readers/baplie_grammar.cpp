/*
 * Tells the 2.x and 3.x BAPLIE layouts apart by the UNH release, and builds the version label for
 * the decode summary.
 */
#include "readers/baplie_grammar.h"

namespace quaymark {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

BaplieGrammar GrammarOfRelease(std::string_view release) {
    // D.13A brought the location/equipment split; later directories keep it.
    if (release.size() == 3 && IsDigit(release[0]) && IsDigit(release[1]) && !IsDigit(release[2])) {
        // Only two digits followed by a non-digit qualify: "13B" gives year 13 and Version3, "95B"
        // gives 95 and Version2, and "911" stays Version2.
        const int year = (release[0] - '0') * 10 + (release[1] - '0');
        if (year >= 13 && year < 90) return BaplieGrammar::Version3;
    }
    return BaplieGrammar::Version2;
}

std::string BaplieVersionText(std::string_view version, std::string_view release,
                              std::string_view association) {
    // The association code names the SMDG manual: SMDG31 is 3.1, SMDG211 2.1.1.
    std::string manual;
    // "SMDG31" yields "3.1". A non-digit after the prefix empties the manual, so the release then
    // picks "3.x" or "2.x".
    if (association.size() > 4 && association.starts_with("SMDG")) {
        for (char c : association.substr(4)) {
            if (!IsDigit(c)) {
                manual.clear();
                break;
            }
            if (!manual.empty()) manual += '.';
            manual += c;
        }
    }
    if (manual.empty())
        manual = GrammarOfRelease(release) == BaplieGrammar::Version3 ? "3.x" : "2.x";
    std::string text = "BAPLIE " + manual;
    if (!version.empty() || !release.empty()) {
        text += " (";
        text += version;
        text += '.';
        text += release;
        text += ')';
    }
    return text;
}

}  // namespace quaymark
