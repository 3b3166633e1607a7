#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quaymark {

class IniDocument;

// How a save of the configuration file went.
struct SettingsSave {
    // Empty on success, else what could not be written and why
    // ("Cannot write /folder/Quaymark.Ini: Permission denied").
    std::string error;
    bool Ok() const { return error.empty(); }
};

// Reads and writes on the configuration file as read once, for Settings::Edit.
class SettingsEditor {
  public:
    explicit SettingsEditor(IniDocument& document) : m_document(document) {}

    // As Settings::ReadSetting; sees the writes made before it.
    std::string Read(std::string_view section, std::string_view key, std::string_view defaultValue,
                     int size) const;
    void Write(std::string_view section, std::string_view key, std::string_view value);
    // key in section Counts := its leading-number value + 1.
    void CountUse(std::string_view key);

  private:
    IniDocument& m_document;
};

// The configuration file ("Quaymark.Ini") with private-profile behaviour:
// sections and keys match without regard to case, a missing file or key gives
// the default, the file and section are created on the first write, and every
// save goes to a temporary file that is renamed over the old one. A save
// changes only the lines of the keys written; every other line stays as it
// was, byte for byte. A file that cannot be read (no permission, UTF-16 text)
// gives the defaults and is never written. The file is read on every call, as
// the windows of the program each read their own keys when they open.
class Settings {
  public:
    explicit Settings(std::filesystem::path file);

    const std::filesystem::path& Path() const { return m_file; }

    // Value of key, default when absent; cut at the first NUL and to at most
    // size - 1 characters.
    std::string ReadSetting(std::string_view section, std::string_view key,
                            std::string_view defaultValue, int size) const;
    // False when the file could not be written; the old file then stays.
    // Edit gives the reason.
    bool WriteSetting(std::string_view section, std::string_view key, std::string_view value);
    // key in section Counts := its leading-number value + 1.
    bool CountUse(std::string_view key);

    // Several reads and writes on one reading of the file and at most one
    // save: nothing is saved when nothing changed, and a failed save keeps the
    // old file whole. On a file that cannot be read the edits see the
    // defaults and are not saved.
    SettingsSave Edit(const std::function<void(SettingsEditor&)>& edits);

    // Why the existing file cannot be read, and so is left alone; empty when
    // it can be read or does not exist yet.
    std::string ReadProblem() const;
    // The warning to show once about ReadProblem; empty when there is none.
    std::string ReadProblemWarning() const;

  private:
    std::filesystem::path m_file;
};

}  // namespace quaymark
