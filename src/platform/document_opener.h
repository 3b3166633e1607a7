#pragma once

#include <filesystem>

namespace quaymark {

// Hands a written file to the desktop's default application for its type
// (a workbook to the spreadsheet program). Windows use the program's one;
// without one, they say where the file is instead.
class DocumentOpener {
  public:
    virtual ~DocumentOpener() = default;
    // False when no application took the file.
    virtual bool OpenDocument(const std::filesystem::path& file) = 0;
};

}  // namespace quaymark
