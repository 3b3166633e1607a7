/*
 * Matches text against a Like pattern with *, ?, # and bracket lists, byte by byte. LikeMatches
 * walks text and pattern together and hands each "[" to MatchBracket, which tests one character
 * and tells where the pattern resumes.
 */
#include "query/like_pattern.h"

#include <cstddef>

namespace quaymark {

namespace {

struct Bracket {
    std::size_t end = 0;  // the position after "]"
    bool matches = false;
};

// The bracket that starts at pattern[start] == '[' tested against c; end 0
// when it is not closed.
Bracket MatchBracket(std::string_view pattern, std::size_t start, unsigned char c) {
    std::size_t i = start + 1;
    const bool negated = i < pattern.size() && pattern[i] == '!';
    if (negated) ++i;
    const std::size_t close = pattern.find(']', i);
    if (close == std::string_view::npos) return {};
    bool inList = false;
    while (i < close) {
        const auto low = static_cast<unsigned char>(pattern[i]);
        // A range needs a character on both sides of "-" inside the brackets, so in "[a-]" both
        // "a" and "-" are plain members.
        if (i + 2 < close && pattern[i + 1] == '-') {
            const auto high = static_cast<unsigned char>(pattern[i + 2]);
            inList = inList || (c >= low && c <= high);
            i += 3;
        } else {
            inList = inList || c == low;
            ++i;
        }
    }
    // Example: "[!0-9]" against 'A' leaves inList false with negated true, so it matches.
    return {close + 1, inList != negated};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool LikeMatches(std::string_view text, std::string_view pattern) {
    // Greedy walk that returns to the last "*" on a mismatch: linear in
    // practice, no recursion whatever the pattern.
    std::size_t t = 0, p = 0;
    std::size_t starP = std::string_view::npos, starT = 0;
    while (t < text.size()) {
        bool step = false;
        std::size_t next = p + 1;
        if (p < pattern.size()) {
            const char c = pattern[p];
            if (c == '*') {
                // Remembers the star and the text position it starts absorbing from, trying zero
                // characters first.
                starP = p++;
                starT = t;
                continue;
            }
            if (c == '?') {
                step = true;
            } else if (c == '#') {
                step = IsDigit(text[t]);
            } else if (c == '[') {
                const Bracket bracket =
                    MatchBracket(pattern, p, static_cast<unsigned char>(text[t]));
                if (bracket.end != 0) {
                    step = bracket.matches;
                    next = bracket.end;
                } else {
                    step = text[t] == '[';
                }
            } else {
                step = text[t] == c;
            }
        }
        if (step) {
            ++t;
            p = next;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the last star takes one more character and the pattern restarts after
            // it. Example: "A*B" on "AXB": X fails against B, the star absorbs X, then B matches.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Once the text is used up only trailing stars may remain, so an empty text matches only an
    // empty or all-star pattern.
    return p == pattern.size();
}

}  // namespace quaymark
