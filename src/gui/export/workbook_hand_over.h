#pragma once

#include <filesystem>

class QWidget;

namespace quaymark {

class MessageBoxes;
struct Workspace;

// A written workbook goes to the user: opened with the desktop's application
// when open is set and the program has an opener that takes it, otherwise
// "Data exported to file" and its path in an information box.
void HandOverWorkbook(QWidget* window, Workspace& workspace, MessageBoxes& boxes,
                      const std::filesystem::path& file, bool open);

}  // namespace quaymark
