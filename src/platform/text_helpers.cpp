#include "platform/text_helpers.h"

#include <array>

namespace quaymark {

namespace {

constexpr std::array<std::string_view, 21> kDgLabels = {
    "Hazard Code",
    "IMDG Page No",
    "UN Number",
    "Flash Point",
    "Measure units",
    "Packing group",
    "Emrg schedule no",
    "Medical first aid guide no",
    "Orange hazard place card Upper part identifier",
    "Orange hazard place card Lower part identifier",
    "Dangerous good label 1",
    "Dangerous good label 2",
    "Dangerous good label 3",
    "Dangerous goods additional information's",
    "Net Weight of dangerous cargo",
    "DG-Reference",
    "Dangerous goods technical name",
    "Temperature setting details",
    "Measure units",
    "Minimum range",
    "Maximum range",
};

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

size_t LastSeparator(std::string_view path) { return path.find_last_of("/\\"); }

}  // namespace

std::string_view FileNamePart(std::string_view path) {
    const size_t at = LastSeparator(path);
    return at == std::string_view::npos ? path : path.substr(at + 1);
}

std::string_view FolderPart(std::string_view path) {
    const size_t at = LastSeparator(path);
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
    for (size_t at = 0; at < codes.size(); at += 2)
        if (codes.substr(at, 2) == code) return static_cast<int>(at / 2) + 1;
    return 0;
}

std::string DgLabel(int n) {
    const std::string_view label = DgDescriptionLabel(n);
    return label.empty() ? std::string() : std::string(label) + " : ";
}

std::string_view DgDescriptionLabel(int n) {
    if (n < 0 || n >= static_cast<int>(kDgLabels.size())) return {};
    return kDgLabels[static_cast<size_t>(n)];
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
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

}  // namespace quaymark
