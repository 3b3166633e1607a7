#pragma once

#include <array>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

namespace quaymark {

// The menus of the main window, item by item, as the window's commands and
// its enabling rules reach them.
struct MainMenus {
    static constexpr int kRecentCount = 4;

    QMenu* file = nullptr;
    QAction* openBaplie = nullptr;
    QAction* openRkem = nullptr;
    QAction* removeLineFeed = nullptr;
    QAction* compareWith = nullptr;
    QAction* saveAsBaplie = nullptr;
    QMenu* exportData = nullptr;
    QAction* useExportScenario = nullptr;
    QAction* exportGrasp = nullptr;
    QAction* exportEaseacon = nullptr;
    QAction* pageSetup = nullptr;
    std::array<QAction*, kRecentCount> recent{};
    QAction* recentSeparator = nullptr;
    QAction* exit = nullptr;

    QMenu* options = nullptr;
    QAction* createQuery = nullptr;
    QAction* removeFilter = nullptr;
    QAction* copySelection = nullptr;
    QAction* goToContainer = nullptr;
    QAction* containerDescription = nullptr;
    QAction* analyse = nullptr;
    QAction* bayView = nullptr;
    QAction* fullCargoPlan = nullptr;
    QAction* colorSetUp = nullptr;
    QAction* remapFields = nullptr;

    QMenu* reports = nullptr;
    QAction* containerList = nullptr;
    QAction* imdgList = nullptr;
    QAction* reeferList = nullptr;
    QAction* cargoSummary = nullptr;
    QAction* containerData = nullptr;
    QAction* breakBulk = nullptr;
    QAction* stackWeightSummary = nullptr;
    QAction* suezCanalReport = nullptr;
    QAction* oogCargoSummary = nullptr;
    QAction* containerRemarks = nullptr;
    QAction* baysPrintout = nullptr;

    QMenu* statistics = nullptr;
    QAction* generalStatistics = nullptr;
    QAction* tonnageSheet = nullptr;
    QAction* imdgCargoSummary = nullptr;
    QAction* containerTypeSummary = nullptr;
    QAction* transversalWeight = nullptr;
    QAction* loadPortSummary = nullptr;

    QMenu* tools = nullptr;
    QAction* validatePlan = nullptr;

    QMenu* utility = nullptr;
    QAction* isoContainerTypes = nullptr;
    QAction* isoPortCodes = nullptr;
    QAction* checkDigit = nullptr;

    QMenu* help = nullptr;
    QAction* topics = nullptr;
    QAction* about = nullptr;
};

// Fills the menu bar with the program's menus, captions and shortcuts. Every
// item starts enabled except Break Bulk; the recent entries and their
// separator start hidden.
MainMenus BuildMainMenus(QMenuBar& bar);

}  // namespace quaymark
