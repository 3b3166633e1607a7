#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "gui/common/file_dialogs.h"

namespace quaymark {

class MessageBoxes;
struct Workspace;

// A save dialog of files that comes again while the chosen file is
// neverWritten (the same file, also through a link): each refusal is said in
// a warning box that names the file. The chosen path, or the empty text when
// the user cancels.
std::string AskSaveFileOtherThan(FileDialogs& files, MessageBoxes& boxes, QWidget* parent,
                                 std::string_view filter, const std::filesystem::path& folder,
                                 std::string_view name, const std::filesystem::path& neverWritten);

// The dialogs every window gets from the main window: open dialogs as they
// are, save dialogs that refuse the loaded plan, so that no window can write
// the file the user opened.
class PlanGuardedFileDialogs : public FileDialogs {
  public:
    PlanGuardedFileDialogs(FileDialogs& dialogs, MessageBoxes& boxes, const Workspace& workspace);

    std::string GetFileName(QWidget* parent, bool save, std::string_view filter,
                            const std::filesystem::path& folder, std::string_view name) override;

  private:
    FileDialogs& m_dialogs;
    MessageBoxes& m_boxes;
    const Workspace& m_workspace;
};

// Shows why path must not be written when it is the loaded plan; true then.
bool RefuseLoadedPlan(QWidget* parent, MessageBoxes& boxes, const Workspace& workspace,
                      const std::filesystem::path& path);

}  // namespace quaymark
