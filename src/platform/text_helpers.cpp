/*
 * Provides ASCII-only text helpers. Functions that return string_view point into their argument,
 * so that text must outlive the result.
 */
#include "platform/text_helpers.h"

#include <array>

namespace quaymark {

namespace {

// Only a to z change; bytes above 127 stay as they are, so comparisons ignore case for ASCII
// alone.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

size_t LastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

}  // namespace

std::string_view FileNamePart(std::string_view path) {
    const size_t at = LastSeparator(path);
    return at == std::string_view::npos ? path : path.substr(at + 1);
}

std::string_view FolderPart(std::string_view path) {
    const size_t at = LastSeparator(path);
    // "C:\x" gives "C:", and "/x" gives an empty folder.
    return at == std::string_view::npos ? std::string_view() : path.substr(0, at);
}

std::string_view TextAfterLastColon(std::string_view text) {
    const size_t at = text.rfind(':');
    return at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
}

std::string_view StripLeadingControl(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 32) ++i;
    return text.substr(i);
}

int CodeIndex(std::string_view codes, std::string_view code) {
    // Only even offsets are compared: in "AABBCC", "BB" gives 2, but in "ABBA" it gives 0.
    for (size_t at = 0; at < codes.size(); at += 2)
        if (codes.substr(at, 2) == code) return static_cast<int>(at / 2) + 1;
    return 0;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string ToUpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = UpperAscii(c);
    return upper;
}

std::string_view TrimBlanks(std::string_view text) {
    // Only spaces are trimmed, not tabs.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace quaymark
