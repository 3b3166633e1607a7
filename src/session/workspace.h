#pragma once

#include <filesystem>
#include <string>

#include "platform/date_time_style.h"
#include "platform/document_opener.h"
#include "platform/page_setup_choice.h"
#include "platform/settings.h"
#include "store/cargo_store.h"
#include "store/reference_data.h"

namespace quaymark {

// One of each piece of program state, passed by reference to whoever needs it.
struct Workspace {
    explicit Workspace(const std::filesystem::path& folder)
        : programFolder(folder), settings(folder / "Quaymark.Ini") {}

    std::filesystem::path programFolder;
    // Where the program's own read-only files are when the program folder has
    // none of its own: the executable's folder in a build tree, share/quaymark
    // beside an installed executable.
    std::filesystem::path dataFolder;
    Settings settings;
    CargoStore store;
    ReferenceData reference;
    DateTimeStyle dateTimeStyle = FixedDateTimeStyle();
    // Paper, orientation and margins of File > Page Setup, for every preview
    // and print.
    PageSetupChoice pageSetup;

    bool printerAvailable = true;
    std::string excelVersion = "xlsx";
    // Opens written workbooks with the desktop's application; none in tests
    // and on the command line.
    DocumentOpener* documentOpener = nullptr;
    std::string currentFileName;
    // The file the plan in the store was read from: no writer replaces it.
    std::filesystem::path planPath;
    // Recent copy of the loaded BAPLIE file ("Recent0.Bpr"); empty after other formats.
    std::string currentBapliePath;

    // A read-only file of the program: the program folder's own copy when
    // there is one, else the data folder's.
    std::filesystem::path DataFile(const std::string& name) const;
};

}  // namespace quaymark
