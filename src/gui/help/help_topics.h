#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <vector>

class QWidget;

namespace quaymark {

class HelpWindow;
struct Workspace;

inline constexpr char kHelpNotFound[] = "Help file not found!";

// Shows a warning to the user; tests pass their own to see the text.
using WarningBox = std::function<void(const QString& text)>;

// Where the manual's start page may be, first choice first: the program
// folder's help/, the executable's own help/, and the installed data folder
// beside the executable (../share/quaymark/help).
std::vector<std::filesystem::path> HelpStartPageCandidates(
    const std::filesystem::path& programFolder, const std::filesystem::path& executableFolder);
// The first candidate that is a readable file; empty when none is.
std::filesystem::path FindHelpStartPage(const std::vector<std::filesystem::path>& candidates);

// Help > Topics: opens the manual at its start page in the help window (a
// window already open for parent is brought to the front), or warns
// "Help file not found!". Returns the window, null after the warning.
HelpWindow* ShowHelpTopics(QWidget* parent, const std::vector<std::filesystem::path>& candidates,
                           const WarningBox& warn);
void ShowHelpTopics(QWidget* parent, const Workspace& workspace);

}  // namespace quaymark
