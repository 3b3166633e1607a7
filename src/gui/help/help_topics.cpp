/*
 * Finds the manual's start page among candidate paths and shows it in a HelpWindow. A window
 * already open on the same page as a direct child of parent is reused. The Workspace overload
 * builds the candidates and a message-box warning, then calls the general overload.
 */
#include "gui/help/help_topics.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QUrl>

#include "gui/help/help_window.h"
#include "platform/file_helpers.h"
#include "session/workspace.h"

namespace quaymark {

namespace fs = std::filesystem;

std::vector<fs::path> HelpStartPageCandidates(const fs::path& programFolder,
                                              const fs::path& executableFolder) {
    return {programFolder / "help" / "index.html", executableFolder / "help" / "index.html",
            executableFolder / ".." / "share" / "quaymark" / "help" / "index.html"};
}

fs::path FindHelpStartPage(const std::vector<fs::path>& candidates) {
    for (const fs::path& candidate : candidates) {
        // The first existing file wins and is normalised lexically, so ".../bin/../share/..."
        // comes back without the "..".
        if (FileExists(candidate)) return candidate.lexically_normal();
    }
    return {};
}

HelpWindow* ShowHelpTopics(QWidget* parent, const std::vector<fs::path>& candidates,
                           const WarningBox& warn) {
    const fs::path startPage = FindHelpStartPage(candidates);
    if (startPage.empty()) {
        warn(QString::fromLatin1(kHelpNotFound));
        return nullptr;
    }
    // The URL is compared with each open window's StartPage, so it must be built the same way each
    // time for reuse to work.
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(startPage.string()));

    HelpWindow* window = nullptr;
    if (parent != nullptr) {
        // Only direct children of parent are searched; if several match, the last one found is
        // used.
        for (HelpWindow* open : parent->findChildren<HelpWindow*>(Qt::FindDirectChildrenOnly)) {
            if (open->StartPage() == url) window = open;
        }
    }
    if (window == nullptr) {
        window = new HelpWindow(url, parent);
        // WA_DeleteOnClose frees the window when it closes, so the next call opens a new one.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void ShowHelpTopics(QWidget* parent, const Workspace& workspace) {
    // The manual sits with the reference tables: in the data folder when the
    // program folder has no copy of its own.
    const fs::path dataFolder = workspace.dataFolder.empty()
                                    ? fs::path(QCoreApplication::applicationDirPath().toStdString())
                                    : workspace.dataFolder;
    ShowHelpTopics(parent, HelpStartPageCandidates(workspace.programFolder, dataFolder),
                   [parent](const QString& text) {
                       QMessageBox::warning(parent, QStringLiteral("Quaymark"), text);
                   });
}

}  // namespace quaymark
