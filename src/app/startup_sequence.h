#pragma once

#include <QObject>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/main_window/main_window_layout.h"

namespace quaymark {

class DocumentOpener;
class FileDialogs;
class MainWindow;
class MessageBoxes;
class ProgramRun;
class SplashScreen;
struct Workspace;

struct StartUpOptions {
    std::filesystem::path executableFolder;
    // Where the program was installed its read-only files (reference tables,
    // help manual), when they are not beside the executable.
    std::filesystem::path installedDataFolder;
    // The file to open, as the command line gives it (quotes allowed).
    std::string commandLine;
    QString version;
    std::chrono::milliseconds splashStay{2000};
    bool showSplash = true;
    // Off where the user's desktop must stay untouched (QUAYMARK_HOME set).
    bool registerFileType = true;
    // The layout; by default chosen by the width of the screen.
    std::optional<MainLayout> layout;
    // Seams for the tests; Qt's own boxes and dialogs when null.
    MessageBoxes* boxes = nullptr;
    FileDialogs* files = nullptr;
    // Opens written workbooks; the desktop's default application when null.
    DocumentOpener* opener = nullptr;
};

// Start-up of the desktop program: the splash, the program folder and its
// configuration, the reference data, the main window with its recent-file
// menu, the file-type registration, and the file named on the command line.
// Owns everything the program keeps for its run.
class StartUpSequence : public QObject {
    Q_OBJECT

  public:
    explicit StartUpSequence(StartUpOptions options);
    ~StartUpSequence() override;

    // Everything up to the recent-file menu; the main window is shown.
    void Prepare();
    // After the splash has stayed its time: the splash goes, the warnings of
    // missing reference files are shown and the command line is opened.
    void Finish();
    // Prepare now, Finish once the splash has stayed its time; then done runs.
    void Run(std::function<void()> done = {});

    Workspace& GetWorkspace() { return *m_workspace; }
    MainWindow& Window() { return *m_window; }
    SplashScreen* Splash() { return m_splash.get(); }

  private:
    void ShowProblem(const std::string& text);

    StartUpOptions m_options;
    std::unique_ptr<MessageBoxes> m_ownBoxes;
    std::unique_ptr<FileDialogs> m_ownFiles;
    std::unique_ptr<DocumentOpener> m_ownOpener;
    std::unique_ptr<SplashScreen> m_splash;
    std::unique_ptr<Workspace> m_workspace;
    std::unique_ptr<ProgramRun> m_run;
    std::unique_ptr<MainWindow> m_window;
    // What went wrong before the window could say it: shown after the splash.
    std::vector<std::string> m_problems;
};

}  // namespace quaymark
