#include "platform/settings.h"

// Bytes stay bytes: the file is in the program's 8-bit code page, and the
// Debian package keeps the implementation behind SI_IMPLEMENTATION.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <algorithm>
#include <vector>

#include "platform/file_helpers.h"
#include "platform/numbers.h"

namespace quaymark {

namespace {

// Case-insensitive sections and keys; one value per key, the last line wins.
class IniFile {
  public:
    IniFile() : m_ini(/*isUtf8=*/false, /*multiKey=*/false, /*multiLine=*/false) {
        m_ini.SetSpaces(false);
        m_ini.SetQuotes(false);
    }

    bool Load(const std::filesystem::path& file) {
        std::optional<std::string> bytes = ReadWholeFile(file);
        if (!bytes) {
            std::error_code error;
            return !std::filesystem::exists(file, error) && !error;
        }
        CutLinesAtNul(*bytes);
        m_trailingComments = TrailingComments(*bytes);
        return m_ini.LoadData(bytes->data(), bytes->size()) >= 0;
    }

    const char* Value(std::string_view section, std::string_view key) const {
        return m_ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
    }

    void SetValue(std::string_view section, std::string_view key, std::string_view value) {
        m_ini.SetValue(std::string(section).c_str(), std::string(key).c_str(),
                       std::string(value).c_str());
    }

    std::string Text() const {
        std::string text;
        CrLfWriter writer(text);
        m_ini.Save(writer, /*addSignature=*/false);
        // SimpleIni puts two empty lines between sections; one keeps the file
        // as people and the program's first start write it.
        for (auto at = text.find("\r\n\r\n\r\n"); at != std::string::npos; at = text.find("\r\n\r\n\r\n", at))
            text.erase(at, 2);
        for (std::string_view line : m_trailingComments) text.append(line).append("\r\n");
        return text;
    }

  private:
    // The program writes CR LF text files; SimpleIni writes bare LF here.
    class CrLfWriter : public CSimpleIniA::OutputWriter {
      public:
        explicit CrLfWriter(std::string& text) : m_text(text) {}
        void Write(const char* buffer) override {
            for (const char* p = buffer; *p != '\0'; ++p) {
                if (*p == '\n') m_text += '\r';
                m_text += *p;
            }
        }

      private:
        std::string& m_text;
    };

    // A value ends at a NUL; SimpleIni would stop reading the whole file there,
    // so the rest of such a line is dropped and the lines after it stay.
    static void CutLinesAtNul(std::string& bytes) {
        for (size_t nul = bytes.find('\0'); nul != std::string::npos; nul = bytes.find('\0', nul)) {
            const size_t lineEnd = bytes.find_first_of("\r\n", nul);
            bytes.erase(nul, lineEnd == std::string::npos ? std::string::npos : lineEnd - nul);
        }
    }

    // SimpleIni keeps a comment only together with the entry below it, so the
    // comment lines after the last entry are carried over by hand.
    static std::vector<std::string> TrailingComments(std::string_view bytes) {
        std::vector<std::string> lines;
        size_t end = bytes.size();
        while (end > 0) {
            size_t start = bytes.find_last_of("\r\n", end - 1);
            start = start == std::string_view::npos ? 0 : start + 1;
            std::string_view line = bytes.substr(start, end - start);
            const size_t first = line.find_first_not_of(" \t");
            if (first != std::string_view::npos) {
                if (line[first] != ';' && line[first] != '#') return lines;
                lines.insert(lines.begin(), std::string(line.substr(first)));
            }
            end = start == 0 ? 0 : start - 1;
        }
        // Nothing but comments: SimpleIni keeps them as the file's comment.
        return {};
    }

    CSimpleIniA m_ini;
    std::vector<std::string> m_trailingComments;
};

}  // namespace

Settings::Settings(std::filesystem::path file) : m_file(std::move(file)) {}

std::string Settings::ReadSetting(std::string_view section, std::string_view key,
                                  std::string_view defaultValue, int size) const {
    IniFile ini;
    const char* stored = ini.Load(m_file) ? ini.Value(section, key) : nullptr;
    std::string value = stored != nullptr ? std::string(stored) : std::string(defaultValue);
    value.resize(std::min(value.find('\0'), value.size()));
    if (size <= 0) return {};
    if (value.size() > static_cast<size_t>(size - 1)) value.resize(static_cast<size_t>(size - 1));
    return value;
}

bool Settings::WriteSetting(std::string_view section, std::string_view key,
                            std::string_view value) {
    IniFile ini;
    // An existing file that cannot be read is not replaced by one key.
    if (!ini.Load(m_file)) return false;
    // A line break would end the line and turn the rest into another key.
    ini.SetValue(section, key, value.substr(0, value.find_first_of("\r\n")));
    return WriteFileAtomically(m_file, ini.Text()).empty();
}

bool Settings::CountUse(std::string_view key) {
    const double count = LeadingNumber(ReadSetting("Counts", key, "0", 10)) + 1;
    return WriteSetting("Counts", key, IntText(RoundHalfEven(count)));
}

}  // namespace quaymark
