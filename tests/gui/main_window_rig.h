#pragma once

// The main window over a fresh workspace, shown and exposed, with a generated
// plan beside it, for the window tests that drive the program through it.

#include <QAction>
#include <QCoreApplication>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "gui/main_window/main_window.h"
#include "plan_generator.h"
#include "platform/file_helpers.h"
#include "session/startup.h"
#include "session/workspace.h"
#include "store/iso_types_file.h"
#include "store/iso_types_table.h"
#include "temp_folder.h"
#include "window_test_doubles.h"

namespace quaymark::test {

// The program's ISO type table, so that the plan's types read as they ship.
inline std::string ShippedIsoTypes() {
    const FileRead text = ReadFile(QUAYMARK_ISO_TYPES_TABLE);
    if (!text.Ok()) return {};
    IsoTableParseResult parsed = ParseIsoTypesTable(text.bytes);
    SortIsoTypes(parsed.tables.types);
    return WriteIsoTypesFile(parsed.tables);
}

enum class IsoTypes { None, Shipped };

struct MainWindowRig {
    // Made in a test's init(): a failed check there ends the constructor early
    // and Qt Test then skips the test.
    MainWindowRig(const PlanOptions& planOptions, IsoTypes isoTypes,
                  MainLayout layout = MainLayout::Normal) {
        folder = std::make_unique<TempFolder>();
        workspace = std::make_unique<Workspace>(folder->Path());
        if (isoTypes == IsoTypes::Shipped)
            QVERIFY(workspace->reference.LoadIsoTypesFromBytes(ShippedIsoTypes()).Ok());
        run = std::make_unique<ProgramRun>(*workspace);
        window = std::make_unique<MainWindow>(*workspace, *run, boxes, files, layout);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        planBytes = GeneratePlan(planOptions);
        plan = folder->Write("plan.edi", planBytes);
    }

    // The window holds on to the workspace, the run and the doubles, so it goes first.
    ~MainWindowRig() {
        window.reset();
        run.reset();
        workspace.reset();
        folder.reset();
    }

    MainWindowRig(const MainWindowRig&) = delete;
    MainWindowRig& operator=(const MainWindowRig&) = delete;

    // File > Open Baplie with path chosen in the file dialog.
    void Open(const std::filesystem::path& path) {
        files.paths.push_back(path.string());
        window->Menus().openBaplie->trigger();
        QCoreApplication::processEvents();
    }

    // Opens bytes as the plan file.
    void OpenBytes(const std::string& bytes) { Open(folder->Write("plan.edi", bytes)); }

    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<ProgramRun> run;
    QueuedMessageBoxes boxes;
    QueuedFileDialogs files;
    std::unique_ptr<MainWindow> window;
    std::filesystem::path plan;
    std::string planBytes;
};

}  // namespace quaymark::test
