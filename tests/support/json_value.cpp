/*
 * Reads JSON text into a JsonValue tree for the test expectations. Parse builds a Parser over the
 * text and calls Document, which reads one value and then refuses anything but blanks after it.
 * Value looks at the first character to choose an object, array, string, literal or number, and
 * calls itself for members and items. Every error throws std::runtime_error with the offset
 * reached. Lookups with operator[] on a missing key give a shared null value instead of throwing.
 */
#include "json_value.h"

#include <cstdlib>
#include <stdexcept>

namespace quaymark::test {

class JsonValue::Parser {
  public:
    explicit Parser(std::string_view text) : m_text(text) {}

    JsonValue Document() {
        JsonValue value = Value();
        SkipBlanks();
        // Only blanks may follow the document. Any other trailing character fails.
        if (m_at != m_text.size()) Fail("text after the document");
        return value;
    }

  private:
    [[noreturn]] void Fail(const std::string& what) const {
        // The message ends with the offset into the text where reading stopped.
        throw std::runtime_error("JSON: " + what + " at " + std::to_string(m_at));
    }
    void SkipBlanks() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\n' ||
                                        m_text[m_at] == '\r' || m_text[m_at] == '\t'))
            ++m_at;
    }
    // Skips blanks first, so every structural character may be preceded by spaces, tabs or line
    // ends.
    char Peek() {
        SkipBlanks();
        if (m_at >= m_text.size()) Fail("unexpected end");
        return m_text[m_at];
    }
    void Expect(char c) {
        if (Peek() != c) Fail(std::string("expected ") + c);
        ++m_at;
    }
    // Matches at the current offset without skipping blanks. This is correct here only because the
    // caller has just called Peek.
    bool Word(std::string_view word) {
        if (m_text.substr(m_at, word.size()) != word) return false;
        m_at += word.size();
        return true;
    }

    JsonValue Value() {
        JsonValue value;
        const char c = Peek();
        if (c == '{') {
            value.m_kind = Kind::Object;
            ++m_at;
            // An empty object is closed at once. Otherwise members are read until the closing
            // brace, and each one after the first needs a comma.
            if (Peek() == '}') return ++m_at, value;
            for (;;) {
                std::string key = String();
                Expect(':');
                // A repeated key is assigned again, so the later value is the one kept.
                value.m_members[key] = Value();
                if (Peek() == '}') return ++m_at, value;
                Expect(',');
            }
        }
        if (c == '[') {
            value.m_kind = Kind::Array;
            ++m_at;
            if (Peek() == ']') return ++m_at, value;
            for (;;) {
                value.m_items.push_back(Value());
                if (Peek() == ']') return ++m_at, value;
                Expect(',');
            }
        }
        if (c == '"') {
            value.m_kind = Kind::String;
            value.m_text = String();
        } else if (Word("true")) {
            value.m_kind = Kind::Bool;
            value.m_bool = true;
        } else if (Word("false")) {
            value.m_kind = Kind::Bool;
        } else if (Word("null")) {
            value.m_kind = Kind::Null;
        } else {
            // strtod needs a null-terminated string, so up to 32 characters are copied out. The
            // offset then advances by as many characters as strtod used.
            const std::string number(m_text.substr(m_at, 32));
            char* end = nullptr;
            value.m_number = std::strtod(number.c_str(), &end);
            if (end == number.c_str()) Fail("not a value");
            value.m_kind = Kind::Number;
            m_at += static_cast<std::size_t>(end - number.c_str());
        }
        return value;
    }

    // Strings of the expectations are ASCII; \uXXXX below 0x80 is enough.
    std::string String() {
        // A missing closing quote ends the loop at the end of the text, and the final Expect then
        // fails with unexpected end.
        Expect('"');
        std::string text;
        while (m_at < m_text.size() && m_text[m_at] != '"') {
            char c = m_text[m_at++];
            if (c != '\\') {
                text += c;
                continue;
            }
            if (m_at >= m_text.size()) Fail("unfinished escape");
            const char e = m_text[m_at++];
            switch (e) {
                case 'n':
                    text += '\n';
                    break;
                case 'r':
                    text += '\r';
                    break;
                case 't':
                    text += '\t';
                    break;
                case 'u': {
                    // Takes the next four characters as hex. Codes of 0x80 and above are refused,
                    // so one byte always holds the result.
                    const std::string hex(m_text.substr(m_at, 4));
                    m_at += 4;
                    const long code = std::strtol(hex.c_str(), nullptr, 16);
                    if (code >= 0x80) Fail("non-ASCII escape");
                    text += static_cast<char>(code);
                    break;
                }
                default:
                    // Any other escaped character is taken as it is, which covers quote, backslash
                    // and slash.
                    text += e;
            }
        }
        Expect('"');
        return text;
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

JsonValue JsonValue::Parse(std::string_view text) { return Parser(text).Document(); }

bool JsonValue::Has(const std::string& key) const { return m_members.count(key) != 0; }

const JsonValue& JsonValue::operator[](const std::string& key) const {
    // A shared static null is returned for a missing key, so chained lookups can go on without
    // checking Has.
    static const JsonValue kNull;
    auto found = m_members.find(key);
    return found == m_members.end() ? kNull : found->second;
}

}  // namespace quaymark::test
