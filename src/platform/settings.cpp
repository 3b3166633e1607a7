/*
 * Keeps an INI configuration file that is re-read from disk by every public call through Load.
 * Edits go to the loaded IniDocument through a SettingsEditor. Edit saves once, through
 * WriteFileAtomically, only when the document reports a change and the load found no problem. A
 * file that cannot be read therefore yields defaults for reads and refusals for changes.
 */
#include "platform/settings.h"

#include <algorithm>
#include <system_error>

#include "platform/file_helpers.h"
#include "platform/ini_document.h"
#include "platform/numbers.h"

namespace quaymark {

namespace fs = std::filesystem;

namespace {

// Far beyond any configuration file; a larger one is something else and is
// neither read into memory nor replaced.
constexpr std::uintmax_t kLargestFile = 64 * 1024 * 1024;

// The file as a document, or why it cannot be used. A missing file is an
// empty document: the first write creates it.
struct LoadedFile {
    // Empty when the file is missing or unusable.
    IniDocument document;
    // Empty when the document holds the file's content or the file is missing.
    std::string problem;
};

LoadedFile Load(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // A status error other than "no such file" does not count as missing, so ReadFile reports it
    // as the problem.
    const bool missing =
        error ? error == std::errc::no_such_file_or_directory : !fs::exists(status);
    if (missing) return {};
    // The limit is 64 MiB (67,108,864 bytes).
    FileRead read = ReadFile(file, kLargestFile);
    if (!read.Ok()) return {IniDocument(), std::move(read.error)};
    if (std::string encoding = UnreadableEncoding(read.bytes); !encoding.empty())
        return {IniDocument(), std::move(encoding)};
    return {IniDocument(std::move(read.bytes)), {}};
}

std::string ReadValue(const IniDocument& document, std::string_view section, std::string_view key,
                      std::string_view defaultValue, int size) {
    // The size acts like a buffer size that includes a terminator: 0 or less leaves room for
    // nothing.
    if (size <= 0) return {};
    std::string_view value = document.Value(section, key).value_or(defaultValue);
    // With no NUL, find gives npos and the whole value is kept.
    value = value.substr(0, value.find('\0'));
    // With a size of 10, "12345678901" becomes "123456789".
    return std::string(value.substr(0, static_cast<size_t>(size - 1)));
}

}  // namespace

std::string SettingsEditor::Read(std::string_view section, std::string_view key,
                                 std::string_view defaultValue, int size) const {
    return ReadValue(m_document, section, key, defaultValue, size);
}

void SettingsEditor::Write(std::string_view section, std::string_view key, std::string_view value) {
    m_document.SetValue(section, key, value);
}

void SettingsEditor::CountUse(std::string_view key) {
    // The value is read with size 10, so at most 9 characters are counted; an absent key reads
    // "0". For example, "41" becomes "42".
    const double count = LeadingNumber(Read("Counts", key, "0", 10)) + 1;
    Write("Counts", key, IntText(RoundHalfEven(count)));
}

Settings::Settings(fs::path file) : m_file(std::move(file)) {}

std::string Settings::ReadSetting(std::string_view section, std::string_view key,
                                  std::string_view defaultValue, int size) const {
    // A file with a problem loads as an empty document, so the default is returned.
    return ReadValue(Load(m_file).document, section, key, defaultValue, size);
}

bool Settings::WriteSetting(std::string_view section, std::string_view key,
                            std::string_view value) {
    // Going through Edit means a single write also refuses an unreadable file.
    return Edit([&](SettingsEditor& editor) { editor.Write(section, key, value); }).Ok();
}

bool Settings::CountUse(std::string_view key) {
    return Edit([&](SettingsEditor& editor) { editor.CountUse(key); }).Ok();
}

SettingsSave Settings::Edit(const std::function<void(SettingsEditor&)>& edits) {
    LoadedFile loaded = Load(m_file);
    SettingsEditor editor(loaded.document);
    edits(editor);
    // When nothing changed, the call succeeds without touching the file, even when it is
    // unreadable.
    if (!loaded.document.Changed()) return {};
    // Saving here would replace the unread content with the defaults-only document.
    if (!loaded.problem.empty()) {
        return {"Cannot write " + m_file.string() + ": the file cannot be read (" + loaded.problem +
                ") and is left as it is"};
    }
    // The outcome's reason, empty on success, becomes the save's error.
    return {WriteFileAtomically(m_file, loaded.document.Text()).Reason()};
}

std::string Settings::ReadProblem() const { return Load(m_file).problem; }

std::string Settings::ReadProblemWarning() const {
    const std::string problem = ReadProblem();
    if (problem.empty()) return {};
    return m_file.filename().string() + " cannot be read: " + problem +
           ". The program runs on default settings and will not change the file.";
}

}  // namespace quaymark
