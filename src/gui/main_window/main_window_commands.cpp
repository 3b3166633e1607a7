// The main window's commands, each declared once with its menu item and the
// rule that lets it run.
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "gui/help/about_dialog.h"
#include "gui/help/help_topics.h"
#include "gui/main_window/filter_list_popup.h"
#include "gui/main_window/main_window.h"
#include "gui/utility/check_digit_dialog.h"
#include "gui/utility/iso_types_dialog.h"
#include "gui/utility/ports_dialog.h"
#include "gui/writers/save_as_baplie.h"
#include "session/startup.h"
#include "session/workspace.h"

namespace quaymark {

// Builds every menu command once, as a table row: the action, the rule checked before it runs,
// whether the filter list is hidden first, and what it does. Each lambda captures this, and
// ConnectMenus gives each connection this as its context, so Qt drops the connections when the
// window goes.
std::vector<MainWindow::Command> MainWindow::Commands() {
    using Rule = CommandRule;
    // Named flags, so each row reads as closing or keeping the filter list rather than as a bare
    // true or false.
    constexpr bool kClosesList = true;
    constexpr bool kKeepsList = false;
    // The QAction pointers are copied from m_menus here, so this must run only once the menus hold
    // their actions; a later change to m_menus does not reach the commands.
    const MainMenus& m = m_menus;
    // Commands that only open a file or show fixed reference data use Always; those that need
    // loaded containers or an enabled menu take the matching rule.
    std::vector<Command> commands = {
        {m.openBaplie, Rule::Always, kKeepsList, [this] { OpenBaplie(); }},
        {m.openRkem, Rule::Always, kKeepsList, [this] { OpenRkem(); }},
        {m.removeLineFeed, Rule::Always, kKeepsList, [this] { RemoveLineFeed(); }},
        {m.compareWith, Rule::Containers, kClosesList, [this] { CompareWithFile(); }},
        {m.saveAsBaplie, Rule::Containers, kClosesList,
         [this] { SaveAsBaplie(m_workspace, m_files, m_boxes, this); }},
        {m.useExportScenario, Rule::ExportData, kClosesList, [this] { OpenExportWindow(); }},
        {m.exportGrasp, Rule::ExportData, kKeepsList, [this] { ExportGraspFile(); }},
        {m.exportEaseacon, Rule::ExportData, kKeepsList, [this] { ExportEaseaconFile(); }},
        {m.pageSetup, Rule::Always, kKeepsList, [this] { PageSetup(); }},
        {m.exit, Rule::Always, kKeepsList, [this] { close(); }},

        {m.createQuery, Rule::PlanShown, kClosesList, [this] { OpenQuery(); }},
        {m.removeFilter, Rule::PlanShown, kClosesList, [this] { RemoveFilter(); }},
        {m.copySelection, Rule::PlanShown, kKeepsList, [this] { CopySelection(); }},
        {m.goToContainer, Rule::Containers, kKeepsList, [this] { GoToContainer(); }},
        {m.containerDescription, Rule::Always, kKeepsList,
         [this] { DescribeContainerRow(m_containers.Table().Row()); }},
        {m.analyse, Rule::PlanShown, kClosesList, [this] { OpenDataAnalysis(); }},
        {m.bayView, Rule::Containers, kClosesList, [this] { OpenBayView(); }},
        {m.fullCargoPlan, Rule::Containers, kClosesList, [this] { OpenFullCargoPlan(); }},
        {m.colorSetUp, Rule::Always, kKeepsList, [this] { OpenColourSetUp(); }},
        {m.remapFields, Rule::Containers, kClosesList, [this] { RemapFields(); }},

        {m.suezCanalReport, Rule::Reports, kClosesList, [this] { OpenSuezReport(); }},
        {m.oogCargoSummary, Rule::Reports, kClosesList, [this] { OpenOogSummary(); }},
        {m.containerRemarks, Rule::Reports, kClosesList, [this] { OpenContainerRemarks(); }},
        {m.baysPrintout, Rule::Containers, kClosesList, [this] { OpenBaysPrintout(); }},

        {m.generalStatistics, Rule::Statistics, kClosesList,
         [this] { OpenGeneralStatistics(false); }},
        {m.tonnageSheet, Rule::Statistics, kClosesList, [this] { OpenGeneralStatistics(true); }},
        {m.imdgCargoSummary, Rule::Statistics, kClosesList, [this] { OpenImdgSummary(); }},
        {m.containerTypeSummary, Rule::Statistics, kClosesList,
         [this] { OpenContainerTypeSummary(); }},
        {m.transversalWeight, Rule::Statistics, kClosesList, [this] { OpenTransversalWeights(); }},
        {m.loadPortSummary, Rule::Statistics, kClosesList, [this] { OpenLoadPortSummary(); }},

        {m.validatePlan, Rule::PlanShown, kClosesList, [this] { OpenValidation(); }},

        {m.isoContainerTypes, Rule::Always, kKeepsList,
         [this] { ShowModal<IsoTypesDialog>(m_workspace.reference); }},
        {m.isoPortCodes, Rule::Always, kKeepsList,
         [this] { ShowModal<PortsDialog>(m_workspace.reference); }},
        {m.checkDigit, Rule::Always, kKeepsList, [this] { ShowModal<CheckDigitDialog>(); }},
        {m.topics, Rule::Always, kKeepsList, [this] { ShowHelpTopics(this, m_workspace); }},
        {m.about, Rule::Always, kKeepsList, [this] { ShowModal<AboutDialog>(m_run.About()); }},
    };
    // The seven list reports differ only in the ReportKind passed to OpenList, so they are added
    // from this table rather than written as seven rows.
    const std::pair<QAction*, ReportKind> lists[] = {
        {m.containerList, ReportKind::ContainerList},
        {m.imdgList, ReportKind::ImdgList},
        {m.reeferList, ReportKind::ReeferList},
        {m.cargoSummary, ReportKind::CargoSummary},
        {m.containerData, ReportKind::ContainerData},
        {m.breakBulk, ReportKind::BreakBulkList},
        {m.stackWeightSummary, ReportKind::StackWeightSummary}};
    // Each lambda keeps its own copy of kind, so the reefer list item opens ReeferList even after
    // the loop has moved on.
    for (const auto& [action, kind] : lists)
        commands.push_back({action, Rule::Reports, kClosesList, [this, kind] { OpenList(kind); }});
    // One command per recent slot, with k copied into the lambda: the action of slot 2 always
    // opens recent entry 2, whatever file that slot holds at that moment.
    for (int k = 0; k < MainMenus::kRecentCount; ++k)
        commands.push_back(
            {m.recent[k], Rule::Always, kKeepsList, [this, k] { OpenRecentFile(k); }});
    return commands;
}

// Checked each time a command is triggered, not when it is connected, so enabling or disabling a
// menu later changes what its items do without reconnecting them.
bool MainWindow::Allows(CommandRule rule) const {
    // The enabled state of a QMenu is the state of its menuAction.
    auto enabled = [](const QMenu* menu) { return menu->menuAction()->isEnabled(); };
    switch (rule) {
        case CommandRule::Always:
            return true;
        case CommandRule::PlanShown:
            return enabled(m_menus.options);
        case CommandRule::Containers:
            // Reads the store, not a menu, so a plan with zero containers refuses these commands
            // even while the menus that hold them are enabled.
            return m_workspace.store.ContainerCount() > 0;
        case CommandRule::Reports:
            return enabled(m_menus.reports);
        case CommandRule::Statistics:
            return enabled(m_menus.statistics);
        case CommandRule::ExportData:
            return enabled(m_menus.exportData);
    }
    // Reached only for a value outside the enum, for example one made by a cast; such a rule
    // refuses.
    return false;
}

// A refused command returns before touching the filter list, so it leaves the list as it was.
// Otherwise the list is hidden before the command runs, so the window the command opens appears
// over a closed list.
void MainWindow::Run(const Command& command) {
    if (!Allows(command.rule)) return;
    if (command.closesFilterList) m_filterList->hide();
    command.run();
}

void MainWindow::ConnectMenus() {
    // Commands() returns a temporary vector, which the range-for keeps alive for the whole loop;
    // each Command is then moved into the lambda of its own connection.
    for (Command& command : Commands()) {
        // The action is read before the move, because the order in which connect's arguments are
        // evaluated is unspecified and the capture moves command.
        QAction* action = command.action;
        connect(action, &QAction::triggered, this,
                [this, command = std::move(command)] { Run(command); });
    }
    // The go-to button and the grid's keys are the menu items by other means.
    connect(m_goButton, &QPushButton::clicked, m_menus.goToContainer, &QAction::trigger);
}

}  // namespace quaymark
