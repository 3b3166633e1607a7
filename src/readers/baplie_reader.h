#pragma once

#include <string>
#include <string_view>

#include "platform/shell.h"
#include "platform/workspace.h"

namespace quaymark {

// How a decode ended, for callers that act on it (the command line, tests).
enum class DecodeOutcome {
    Loaded,        // containers were found; grids, summary and recent list updated
    NotBaplie,     // refused: neither of the first two segments is UNB
    NoContainers,  // decoded to the end without a container
    Stopped,       // a segment or handler stopped the decode part way
    OtherFormat,   // handed to the colon-record reader
};

struct DecodeResult {
    DecodeOutcome outcome = DecodeOutcome::NotBaplie;
    int segmentCount = 0;       // N: the number of apostrophes in the file
    int unrecognisedCount = 0;  // segments logged to BError.Txt
    int errorLines = 0;         // SegmentCounter at the end
    int stoppedAtSegment = -1;  // for Stopped
    double seconds = 0;
    // What the user was told when the file was refused or gave no containers.
    std::string message;
};

// Opens a BAPLIE file: reads it whole, decodes it into the workspace's store
// and tells the user through the shell. The file is never written.
DecodeResult DecodeBaplie(Workspace& workspace, Shell& shell, const std::string& path);
// The same on bytes already in memory; path is what the messages name.
DecodeResult DecodeBaplieBytes(Workspace& workspace, Shell& shell, std::string_view bytes,
                               const std::string& path);

// The message pane text of the header: each non-empty header line 0..26 + CR LF.
std::string HeaderPaneText(const CargoStore& store);

}  // namespace quaymark
