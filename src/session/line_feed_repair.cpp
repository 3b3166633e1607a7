/*
 * Strips line separators from a BAPLIE file into a new file, then offers to open the result.
 * RepairLineFeeds refuses an output that names the input, reads the input, and chooses the
 * separator mode from its bytes. It then removes separators with progress shown and writes the
 * output atomically, storing each failure in error and showing it in a critical box.
 * OfferToLoadRepaired takes that result and opens the output through OpenPlan only when error is
 * empty and the user answers Yes.
 */
#include "session/line_feed_repair.h"

#include "platform/file_helpers.h"
#include "platform/numbers.h"
#include "platform/open_plan_guard.h"
#include "readers/line_separator_repair.h"
#include "session/open_plan.h"

namespace quaymark {

long long LineFeedRepair::ClearedLines() const {
    // removed counts bytes, and two are taken per line, with ties rounded half to even. For
    // example, 5 removed gives 2.5, which rounds to 2, and 7 gives 3.5, which rounds to 4.
    return RoundHalfEven(static_cast<double>(removed) / 2);
}

LineFeedRepair RepairLineFeeds(SessionUi& ui, const std::string& input, const std::string& output) {
    LineFeedRepair repair;
    // This check runs before anything is read, so a refused pair leaves both files untouched.
    repair.error = PlanOverwriteRefusal(output, input);
    if (!repair.Ok()) {
        ui.questions.ShowMessage(MessageKind::Critical, "Quaymark", repair.error);
        return repair;
    }
    // The read is capped at kMaxPlanFileBytes, and its failure reason is appended to the message.
    FileRead file = ReadFile(input, kMaxPlanFileBytes);
    if (!file.Ok()) {
        repair.error = "Cannot read " + input + "\r\n" + file.error;
        ui.questions.ShowMessage(MessageKind::Critical, "Quaymark", repair.error);
        return repair;
    }
    // The mode is decided once from the whole input and passed to the removal, so the user is told
    // before the work starts.
    repair.separatorMode = LacksSegmentTerminator(file.bytes);
    if (repair.separatorMode) {
        ui.questions.ShowMessage(MessageKind::Information, "Quaymark",
                                 "File" + std::string("\r\n") + input + "\r\n" +
                                     "is missing BAPLIE line separator. Instead of CR/LF program "
                                     "will insert separator character!");
    }
    ui.panes.SetMessagePane("Filtering ... \r\nIn file : " + input + "\r\nOut file : " + output);
    ui.progress.BeginBusy();
    const RepairedBytes repaired =
        RemoveLineSeparators(file.bytes, repair.separatorMode, ui.progress);
    repair.removed = repaired.removed;
    // The output replaces any old file only once it is complete.
    repair.error = WriteFileAtomically(output, repaired.bytes).Reason();
    // Progress is cleared and the busy state ended whether or not the write failed.
    ui.progress.ProgressClear();
    ui.progress.EndBusy();
    if (!repair.Ok()) ui.questions.ShowMessage(MessageKind::Critical, "Quaymark", repair.error);
    return repair;
}

bool OfferToLoadRepaired(Workspace& workspace, SessionUi& ui, RecentFiles* recent,
                         const LineFeedRepair& repair, const std::string& output) {
    if (!repair.Ok()) return false;
    // This is the same halving and rounding that ClearedLines does.
    const std::string question = "Cleared  " +
                                 IntText(RoundHalfEven(static_cast<double>(repair.removed) / 2)) +
                                 " lines." + "\r\n" + "Do you want to load file in viewer?";
    if (ui.questions.ShowMessage(MessageKind::Question, "Quaymark", question) != MessageAnswer::Yes)
        return false;
    ui.panes.SetStatusText(StatusText::Middle, "Decoding file :  " + output);
    // OpenPlan's outcome is not checked, so true means only that the user asked to load the file.
    OpenPlan(workspace, ui, output, recent);
    return true;
}

}  // namespace quaymark
