#include "readers/colon_record_reader.h"

#include <algorithm>

namespace quaymark {

ReadReport DecodeChina(std::string_view bytes, std::string_view path, ReadTarget& target) {
    target.store.ResetStore();
    ReadReport report;
    report.outcome = ReadOutcome::OtherFormat;
    report.segmentCount = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\''));
    report.message = "File : " + std::string(path) + "\r\n" +
                     "is a colon-record stowage list (00:BAPLIE:)." + "\r\n" +
                     "This version of Quaymark cannot read that format yet.";
    return report;
}

}  // namespace quaymark
