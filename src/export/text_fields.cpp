/*
 * Turns Windows-1252 texts into UTF-8 fields for JSON and CSV output. Each function appends to the
 * caller's string, so fields can be chained into one buffer.
 */
#include "export/text_fields.h"

#include "platform/windows1252.h"

namespace quaymark {

void AppendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : Windows1252ToUtf8(text)) {
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void AppendCsvField(std::string& out, std::string_view text) {
    std::string utf8 = Windows1252ToUtf8(text);
    if (utf8.find_first_of(",\"\r\n") == std::string::npos) {
        out += utf8;
        return;
    }
    out += '"';
    for (char c : utf8) {
        // Quotes inside are doubled, so He said "hi" is written as "He said ""hi""".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace quaymark
