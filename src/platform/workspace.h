#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/settings.h"
#include "store/cargo_store.h"
#include "store/reference_data.h"

namespace quaymark {

// Dates and times as the user reads them. The core writes a fixed readable
// form; the desktop program plugs in the locale's long date and short time.
struct DateTimeStyle {
    std::function<std::string(int year, int month, int day)> longDate;
    std::function<std::string(int hour, int minute)> shortTime;
};
DateTimeStyle FixedDateTimeStyle();

// One of each piece of program state, passed by reference to whoever needs it.
struct Workspace {
    explicit Workspace(const std::filesystem::path& folder)
        : programFolder(folder), settings(folder / "Quaymark.Ini") {}

    std::filesystem::path programFolder;
    Settings settings;
    CargoStore store;
    ReferenceData reference;
    DateTimeStyle dateTimeStyle = FixedDateTimeStyle();

    bool printerAvailable = true;
    std::string excelVersion = "xlsx";
    std::string currentFileName;
    // Recent copy of the loaded BAPLIE file ("Recent0.Bpr"); empty after other formats.
    std::string currentBapliePath;
};

}  // namespace quaymark
