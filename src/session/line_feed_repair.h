#pragma once

#include <cstdint>
#include <string>

#include "session/session_ui.h"
#include "session/workspace.h"

namespace quaymark {

class RecentFiles;

// The file filters of the two dialogs of File > Remove Baplie Line Feed.
inline constexpr std::string_view kRepairInputFilter =
    "Input Baplie File (*.Edi)|*.Edi|All Files (*.*)|*.*";
inline constexpr std::string_view kRepairOutputFilter =
    "Output Baplie File (*.Edi)|*.Edi|All Files (*.*)|*.*";

struct LineFeedRepair {
    // Why nothing was written (the input could not be read, the output not
    // written); empty when the output file is complete.
    std::string error;
    std::int64_t removed = 0;
    bool separatorMode = false;
    bool Ok() const { return error.empty(); }
    // What the user is told: a line is taken to end in two control bytes.
    long long ClearedLines() const;
};

// ClearFile once both files are named: copies input to output without its
// control characters, CR becoming "'" when the first bytes hold no "'" (the
// user is told so first). The output is written whole or not at all; an
// output that is the input itself is refused, so the file the user gave is
// never changed. What failed is shown as a critical box.
LineFeedRepair RepairLineFeeds(SessionUi& ui, const std::string& input, const std::string& output);

// "Cleared  N lines." and the offer to load the output; on Yes the output is
// opened as the File menu opens a BAPLIE file. True when it was opened.
bool OfferToLoadRepaired(Workspace& workspace, SessionUi& ui, RecentFiles* recent,
                         const LineFeedRepair& repair, const std::string& output);

}  // namespace quaymark
