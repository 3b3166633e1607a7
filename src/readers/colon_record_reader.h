#pragma once

#include <string_view>

#include "readers/read_report.h"

namespace quaymark {

// Reads a colon-record file (first record "00:BAPLIE:"): records end with
// "'", their fields are separated by ":". path is the full name its messages
// give. The report's segmentCount is the last record index N, errorLines and
// unrecognisedCount the records of no known type (each told to the
// listener), missingRecords the trailer's count minus N. Containers are not
// finished and no log is written.
ReadReport DecodeChina(std::string_view bytes, std::string_view path, ReadTarget& target);

}  // namespace quaymark
