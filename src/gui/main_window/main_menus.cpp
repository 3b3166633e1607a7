/*
 * Builds the main window's menu bar and returns each menu and item it creates in a MainMenus
 * record, so the window can connect commands and switch items on and off later. Item adds a
 * captioned action and sets a shortcut only when one is given; Ctrl combines Control with a key.
 * Menus reach the bar in the order File, Options, Reports, Statistics, Tools, Utility, Help, and
 * items show in the order they are added. The recent-file entries and their separator start
 * hidden, and Break Bulk starts disabled.
 */
#include "gui/main_window/main_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace quaymark {

namespace {

// Captions are read as Latin-1; the empty default sequence leaves the action with no shortcut.
QAction* Item(QMenu* menu, const char* caption, const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

// The modifier and key are OR-ed into one key code, so Ctrl(Qt::Key_O) gives Ctrl+O.
QKeySequence Ctrl(Qt::Key key) { return QKeySequence(Qt::CTRL | key); }

}  // namespace

MainMenus BuildMainMenus(QMenuBar& bar) {
    MainMenus m;

    m.file = bar.addMenu(QStringLiteral("&File"));
    m.openBaplie = Item(m.file, "Open &Baplie", Ctrl(Qt::Key_O));
    m.openRkem = Item(m.file, "Open &LoadStar - RKEM");
    m.removeLineFeed = Item(m.file, "&Remove Baplie Line Feed");
    // These two captions hold an ellipsis character, which Latin-1 cannot carry, so they are read
    // as UTF-8 and added without the helper.
    m.compareWith = m.file->addAction(QString::fromUtf8("Compare &with\u2026"));
    m.saveAsBaplie = m.file->addAction(QString::fromUtf8("Save &As BAPLIE\u2026"));
    // Export Data is a submenu; the next three items go into it rather than into File.
    m.exportData = m.file->addMenu(QStringLiteral("&Export Data"));
    m.useExportScenario = Item(m.exportData, "&Use Export Scenario");
    m.exportGrasp = Item(m.exportData, "Export Reefer Files &GRASP");
    m.exportEaseacon = Item(m.exportData, "Export &Easeacon (Easealink) Format");
    m.pageSetup = Item(m.file, "Page Set&up...");
    m.file->addSeparator();
    // The placeholders are captioned "&1" to "&4" so each digit is the accelerator; the window
    // sets their text and visibility from the recent-file list.
    for (int k = 0; k < MainMenus::kRecentCount; ++k) {
        m.recent[k] = m.file->addAction(QStringLiteral("&%1").arg(k + 1));
        m.recent[k]->setVisible(false);
    }
    // The separator is kept as an action so it can be shown or hidden along with the recent
    // entries.
    m.recentSeparator = m.file->addSeparator();
    m.recentSeparator->setVisible(false);
    m.exit = Item(m.file, "E&xit");

    m.options = bar.addMenu(QStringLiteral("&Options"));
    m.createQuery = Item(m.options, "Create &Query");
    m.removeFilter = Item(m.options, "&Remove Filter", Ctrl(Qt::Key_F));
    m.copySelection = Item(m.options, "Copy &Selection");
    // The go-to button and the description window, reachable from the keyboard.
    m.goToContainer = Item(m.options, "&Go to Container...", Ctrl(Qt::Key_G));
    m.containerDescription = Item(m.options, "Container &Description", Ctrl(Qt::Key_D));
    m.analyse = Item(m.options, "&Analyse Container data");
    m.bayView = Item(m.options, "&Bay View", Ctrl(Qt::Key_B));
    m.fullCargoPlan = Item(m.options, "&Full Cargo Plan", Ctrl(Qt::Key_P));
    m.colorSetUp = Item(m.options, "Co&lor Set Up");
    m.remapFields = Item(m.options, "R&emap Fields");

    m.reports = bar.addMenu(QStringLiteral("&Reports"));
    m.containerList = Item(m.reports, "Container &List");
    m.imdgList = Item(m.reports, "&IMDG List");
    m.reeferList = Item(m.reports, "&Reefer List");
    m.cargoSummary = Item(m.reports, "&Cargo Summary");
    m.containerData = Item(m.reports, "Container &Data");
    m.breakBulk = Item(m.reports, "&Break Bulk");
    // Break Bulk stays disabled until the window enables it for a loaded plan.
    m.breakBulk->setEnabled(false);
    m.stackWeightSummary = Item(m.reports, "S&tack Weight Summary");
    m.suezCanalReport = Item(m.reports, "&Suez Canal Report");
    m.oogCargoSummary = Item(m.reports, "&OOG Cargo Summary");
    m.containerRemarks = Item(m.reports, "Container Re&marks");
    m.baysPrintout = Item(m.reports, "B&ays printout");

    m.statistics = bar.addMenu(QStringLiteral("&Statistics"));
    m.generalStatistics = Item(m.statistics, "&General Statistics");
    m.tonnageSheet = Item(m.statistics, "&Tonnage Sheet");
    m.imdgCargoSummary = Item(m.statistics, "&IMDG Cargo Summary");
    m.containerTypeSummary = Item(m.statistics, "Container Type &Summary");
    m.transversalWeight = Item(m.statistics, "Transversal &Weight distribution");
    m.loadPortSummary = Item(m.statistics, "&Load port summary by Operator");

    m.tools = bar.addMenu(QStringLiteral("&Tools"));
    m.validatePlan = Item(m.tools, "&Validate Plan");

    m.utility = bar.addMenu(QStringLiteral("&Utility"));
    m.isoContainerTypes = Item(m.utility, "ISO &Container Types", Ctrl(Qt::Key_I));
    m.isoPortCodes = Item(m.utility, "ISO &Port codes");
    m.checkDigit = Item(m.utility, "Check &digit calculation");

    m.help = bar.addMenu(QStringLiteral("&Help"));
    // F1 takes no modifier, so its sequence is built directly instead of through Ctrl.
    m.topics = Item(m.help, "&Topics", QKeySequence(Qt::Key_F1));
    m.about = Item(m.help, "&About");
    return m;
}

}  // namespace quaymark
