#pragma once

#include <string>
#include <string_view>

#include "platform/numbers.h"
#include "platform/settings.h"

namespace quaymark {

// A choice the program remembers in its configuration file, declared once
// with its section, key, default and type; readers and writers of the key go
// through the declaration, so they cannot disagree.

// Text as stored, cut to readSize - 1 characters.
struct TextSetting {
    std::string_view section;
    std::string_view key;
    std::string_view fallback;
    int readSize = 256;

    std::string Read(const Settings& settings) const {
        return settings.ReadSetting(section, key, fallback, readSize);
    }
    // With a default known only when the program runs (its own folder).
    std::string Read(const Settings& settings, std::string_view runDefault) const {
        return settings.ReadSetting(section, key, runDefault, readSize);
    }
    void Write(SettingsEditor& editor, std::string_view value) const {
        editor.Write(section, key, value);
    }
};

// A whole number: the leading number of the stored text.
struct NumberSetting {
    std::string_view section;
    std::string_view key;
    int fallback = 0;
    int readSize = 10;

    int Read(const Settings& settings) const {
        return static_cast<int>(
            LeadingNumber(settings.ReadSetting(section, key, std::to_string(fallback), readSize)));
    }
    void Write(SettingsEditor& editor, int value) const {
        editor.Write(section, key, std::to_string(value));
    }
};

// Yes or no, stored as "1" or "0"; any other number but 0 reads as yes.
struct FlagSetting {
    std::string_view section;
    std::string_view key;
    bool fallback = false;
    int readSize = 10;

    bool Read(const Settings& settings) const {
        return LeadingNumber(settings.ReadSetting(section, key, fallback ? "1" : "0", readSize)) !=
               0;
    }
    void Write(SettingsEditor& editor, bool value) const {
        editor.Write(section, key, value ? "1" : "0");
    }
};

}  // namespace quaymark
