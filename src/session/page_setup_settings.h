#pragma once

#include "platform/page_setup_choice.h"
#include "platform/settings.h"

namespace quaymark {

// File > Page Setup's choice in section Config of the configuration file:
// "PagePaper" (the paper's name), "PageOrientation" ("Portrait" or
// "Landscape") and "PageMargins" (left, top, right and bottom in twips,
// separated by commas). Missing or unreadable values keep the defaults.
PageSetupChoice ReadPageSetup(const Settings& settings);
SettingsSave WritePageSetup(Settings& settings, const PageSetupChoice& choice);

}  // namespace quaymark
