#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quaymark {

// The configuration file ("Quaymark.Ini") with private-profile behaviour:
// sections and keys match without regard to case, a missing file or key gives
// the default, the file and section are created on the first write, other
// lines and comments are kept, and every save goes to a temporary file that is
// renamed over the old one. The file is read on every call, as the windows of
// the program each read their own keys when they open.
class Settings {
public:
    explicit Settings(std::filesystem::path file);

    const std::filesystem::path& Path() const { return m_file; }

    // Value of key, default when absent; cut at the first NUL and to at most
    // size - 1 characters.
    std::string ReadSetting(std::string_view section, std::string_view key,
                            std::string_view defaultValue, int size) const;
    // False when the file could not be written; the old file then stays.
    bool WriteSetting(std::string_view section, std::string_view key, std::string_view value);
    // key in section Counts := its leading-number value + 1.
    bool CountUse(std::string_view key);

private:
    std::filesystem::path m_file;
};

}  // namespace quaymark
