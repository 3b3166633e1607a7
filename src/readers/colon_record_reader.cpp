#include "readers/colon_record_reader.h"

namespace quaymark {

DecodeResult DecodeChina(Workspace& workspace, Shell& shell,
                         const std::vector<std::string_view>& records) {
    DecodeResult result;
    result.outcome = DecodeOutcome::OtherFormat;
    result.segmentCount = records.empty() ? 0 : static_cast<int>(records.size()) - 1;
    result.message = "File : " + workspace.currentFileName + "\r\n" +
                     "is a colon-record stowage list (00:BAPLIE:)." + "\r\n" +
                     "This version of Quaymark cannot read that format yet.";
    shell.SetMessagePane(result.message);
    shell.EndBusy();
    shell.ShowMessage(MessageKind::Warning, "File Load", result.message);
    return result;
}

}  // namespace quaymark
