#pragma once

#include <functional>
#include <optional>

#include "writers/baplie_writer.h"

class QWidget;

namespace quaymark {

class FileDialogs;
class MessageBoxes;
struct Workspace;

// Shows the version dialog and returns the plan written as chosen, or
// nothing when the user cancels. Tests put in their own.
using ChooseBaplieVersion =
    std::function<std::optional<WrittenBaplie>(const Workspace& workspace, QWidget* parent)>;
std::optional<WrittenBaplie> AskBaplieVersion(const Workspace& workspace, QWidget* parent);

// File > Save As BAPLIE: the version, then a save dialog (files, which must
// refuse the loaded plan), then the file written whole or not at all. A
// failure is said in a box; true when the file was written.
bool SaveAsBaplie(const Workspace& workspace, FileDialogs& files, MessageBoxes& boxes,
                  QWidget* parent, const ChooseBaplieVersion& choose = AskBaplieVersion);

}  // namespace quaymark
