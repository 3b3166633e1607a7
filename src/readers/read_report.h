#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time_style.h"
#include "platform/progress.h"
#include "store/cargo_store.h"
#include "store/reference_data.h"

namespace quaymark {

// How a read ended.
enum class ReadOutcome {
    Loaded,        // the file decoded to the end with containers
    NotBaplie,     // refused: neither of the first two segments is UNB
    NoContainers,  // decoded to the end without a container
    Stopped,       // a segment or handler stopped the decode part way
    OtherFormat,   // a format this reader hands on (colon records)
};

// A segment the reader could not read or place, by its number (segments count
// from 0).
struct UnrecognisedLine {
    int line = 0;
    std::string text;  // as it stands in the file, leading line break included
};

// Hears of a decode as it goes: that the file was taken as the reader's
// format, and every unrecognised segment as the reader meets it, so a file of
// millions of them costs no more memory than the listener chooses to keep.
class ReadListener {
  public:
    virtual ~ReadListener() = default;
    // The file is of the reader's format and holds segmentCount segments.
    virtual void Started(int segmentCount) { (void)segmentCount; }
    // count is the running number of unrecognised segments, from 1.
    virtual void Unrecognised(int count, int line, std::string_view segment) = 0;
    // A segment its grammar puts elsewhere, read but written nowhere; count
    // is the running number of misplaced segments, from 1.
    virtual void Misplaced(int count, int line, std::string_view segment) {
        (void)count;
        (void)line;
        (void)segment;
    }
};

// What a reader says about a file: counts, where it stopped, why, and the
// first unrecognised segments (all of them went to the listener).
struct ReadReport {
    ReadOutcome outcome = ReadOutcome::NotBaplie;
    int segmentCount = 0;           // N: the segment terminators after the UNA
    int unrecognisedCount = 0;      // segments that nothing recognised
    int misplacedCount = 0;         // segments where their grammar puts none
    int errorLines = 0;             // the reader's segment counter at the end
    int stoppedAtSegment = -1;      // for Stopped
    bool stoppedByHandler = false;  // a segment's handler stopped it, saying why
    bool breakBulkFound = false;
    // Colon records: the trailer's declared record count minus N (0 without one).
    long long missingRecords = 0;
    // The BAPLIE version of the last message read, as "BAPLIE 3.1 (D.13B)".
    std::string version;
    // Locations listed without a unit (kept in the store, not as containers).
    int blockedSlots = 0;
    // Units whose weight is the verified gross mass.
    int weightsFromVgm = 0;
    // One line for each message whose segments follow another layout than
    // its UNH names, saying how it was read.
    static constexpr std::size_t kKeptLayoutNotes = 10;
    std::vector<std::string> layoutNotes;
    // Why the file was refused or the decode stopped, as the user reads it.
    std::string message;
    static constexpr std::size_t kKeptUnrecognised = 1000;
    std::vector<UnrecognisedLine> firstUnrecognised;
    std::vector<UnrecognisedLine> firstMisplaced;
};

// What a reader fills and reads besides the bytes. The reader empties the
// store first, fills it container by container and touches nothing else.
struct ReadTarget {
    CargoStore& store;
    const ReferenceData& reference;
    const DateTimeStyle& dateTimeStyle;
    Progress& progress;
    ReadListener* listener = nullptr;
};

}  // namespace quaymark
