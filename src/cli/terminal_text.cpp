/*
 * Converts Windows-1252 program text to UTF-8 for a terminal, drops CR and rewrites every other
 * control byte as a visible "\xHH" escape.
 */
#include "cli/terminal_text.h"

#include "platform/windows1252.h"

namespace quaymark {

namespace {

// Writes two uppercase hex digits of the low byte, e.g. 27 becomes "\x1B".
void AppendEscape(std::string& out, unsigned value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[(value >> 4) & 15];
    out += kHex[value & 15];
}

}  // namespace

std::string ForTerminal(std::string_view text) {
    const std::string utf8 = Windows1252ToUtf8(text);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        // CR is dropped, so a CRLF line end arrives as LF alone.
        if (byte == '\r') continue;
        if (byte == '\n' || byte == '\t') {
            out += static_cast<char>(byte);
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendEscape(out, byte);
        } else if (byte == 0xC2 && i + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // C1 controls (U+0080..U+009F) act on many terminals too.
            AppendEscape(out, static_cast<unsigned char>(utf8[++i]));
        } else {
            // Every other byte, including the remaining bytes of multi-byte sequences, is copied
            // unchanged.
            out += static_cast<char>(byte);
        }
    }
    return out;
}

}  // namespace quaymark
