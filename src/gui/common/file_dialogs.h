#pragma once

#include <QStringList>

#include <filesystem>
#include <string>
#include <string_view>

class QWidget;

namespace quaymark {

// File filters as the program writes them: description and pattern pairs
// separated by "|", patterns of one pair separated by ";".
inline constexpr std::string_view kBaplieFilter =
    "Baplie Files (*.Edi)|*.Edi|Baplie Text (*.Txt)|*.Txt|All Files (*.*)|*.*";
inline constexpr std::string_view kRkemFilter =
    "Loadstar RKEM Files (*.Rkm)|*.Rkm|LoadStar Text Files (*.Txt)|*.Txt|"
    "LoadStar Ini Files (*.Ini)|*.Ini|All Files (*.*)|*.*";

// The name filters of a Qt file dialog for such a filter text: one entry per
// pair, the description as written followed by its patterns in parentheses
// unless it already ends with them.
QStringList QtNameFilters(std::string_view filter);

// The open and save dialogs. The program shows Qt's; tests put in their own.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;

    // The chosen path (local 8-bit encoding), or the empty text when the user
    // cancels. The dialog starts in folder with the first filter chosen.
    virtual std::string GetFileName(QWidget* parent, bool save, std::string_view filter,
                                    const std::filesystem::path& folder, std::string_view name) = 0;
};

// Qt's own dialog rather than the desktop's: its name filters ignore case, so
// "*.Edi" also lists plan.edi and PLAN.EDI on file systems that keep case.
class QtFileDialogs : public FileDialogs {
  public:
    explicit QtFileDialogs(std::filesystem::path programFolder);

    std::string GetFileName(QWidget* parent, bool save, std::string_view filter,
                            const std::filesystem::path& folder, std::string_view name) override;

  private:
    std::filesystem::path m_programFolder;
};

}  // namespace quaymark
