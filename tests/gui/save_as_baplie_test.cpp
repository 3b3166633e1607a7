// File > Save As BAPLIE: the version dialog lists what the picked version
// cannot carry, and the save writes the plan without ever replacing the
// loaded one.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "gui/writers/save_as_baplie_dialog.h"
#include "main_window_rig.h"
#include "platform/file_helpers.h"
#include "readers/baplie_reader.h"
#include "session/workspace.h"
#include "window_test_doubles.h"

namespace quaymark {
namespace {

// One unit and a location lost to it: 3.1 carries both, 2.x no blocked location.
const std::string kPlanWithBlockedLocation =
    "UNB+UNOA:2+S+R+240603:1415+1'UNH+1+BAPLIE:D:13B:UN:SMDG31'BGM+658+D1+9++38'"
    "TDT+20+1E+++QML:LINES:306'UNS+D'"
    "LOC+147+0040282:9711:5'EQD+CN+QMFU7000086:6346:5+45P3:6346:5+++5'"
    "MEA+AAE+VGM+KGM:30480'DIM+13+CMT:::45'LOC+11+ESALG'CNT+8:1'"
    "LOC+147+0040284:9711:5'FTX+AGW++LOST:BLOCKING:306'RFF+EQ:QMFU7000086'CNT+8:0'"
    "UNT+15+1'UNZ+1+1'";

}  // namespace

// Each test drives File > Save As BAPLIE against a main window rig that init builds fresh and
// cleanup destroys, so files, prompts and message boxes never carry over between tests.
class SaveAsBaplieTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void theDialogListsWhatThePickedVersionCannotCarry();
    void theMenuWritesThePlanButNeverOverTheLoadedOne();
    void cancellingTheVersionWritesNothing();

  private:
    // Triggers File > Save As BAPLIE and runs withDialog on its dialog.
    bool WithDialog(const std::function<void(SaveAsBaplieDialog&)>& withDialog);

    std::unique_ptr<test::MainWindowRig> m_rig;
};

void SaveAsBaplieTest::init() {
    PlanOptions options;
    // Thirty units, so the test that opens the rig's plan can expect a count of 30 both before
    // saving and after reading the copy back.
    options.containers = 30;
    m_rig = std::make_unique<test::MainWindowRig>(options, test::IsoTypes::Shipped);
}

void SaveAsBaplieTest::cleanup() { m_rig.reset(); }

// The timer is queued before the menu is triggered because trigger blocks in the dialog's modal
// loop, and the zero-delay timer then fires inside that loop.
bool SaveAsBaplieTest::WithDialog(const std::function<void(SaveAsBaplieDialog&)>& withDialog) {
    bool opened = false;
    QObject scope;
    // Using scope as the timer's context drops the callback if it is still pending when this
    // function returns.
    QTimer::singleShot(0, &scope, [&] {
        auto* dialog = qobject_cast<SaveAsBaplieDialog*>(QApplication::activeModalWidget());
        // When no modal dialog is active, opened stays false and the caller's check fails instead
        // of the callback running on nothing.
        if (!dialog) return;
        opened = true;
        withDialog(*dialog);
        // Rejecting a dialog left open ends its modal loop, so trigger returns and the test cannot
        // hang.
        if (dialog->isVisible()) dialog->reject();
    });
    m_rig->window->Menus().saveAsBaplie->trigger();
    // Flushes the timer when no modal loop ran it, so opened is settled before returning.
    QCoreApplication::processEvents();
    return opened;
}

void SaveAsBaplieTest::theDialogListsWhatThePickedVersionCannotCarry() {
    m_rig->OpenBytes(kPlanWithBlockedLocation);
    QCOMPARE(m_rig->workspace->store.ContainerCount(), 1);
    // Built directly rather than through the menu, so the dialog can be inspected without entering
    // a modal loop.
    SaveAsBaplieDialog dialog(m_rig->workspace->store, m_rig->window.get());
    auto* version31 = dialog.findChild<QRadioButton*>(QStringLiteral("version31"));
    auto* version22 = dialog.findChild<QRadioButton*>(QStringLiteral("version22"));
    auto* summary = dialog.findChild<QLabel*>(QStringLiteral("summary"));
    auto* notCarried = dialog.findChild<QPlainTextEdit*>(QStringLiteral("notCarried"));
    QVERIFY(version31 && version22 && summary && notCarried);
    // A 3.1 plan offers its own version first, which carries all of it.
    QVERIFY(version31->isChecked());
    QCOMPARE(summary->text(), QStringLiteral("BAPLIE 3.1 carries all 1 units."));
    QVERIFY(dialog.Written().notCarried.empty());

    // Clicking the 2.2 button must update the options, the summary and the bytes the dialog would
    // write.
    version22->click();
    QCOMPARE(dialog.Options().version, BaplieVersion::Version22);
    QCOMPARE(summary->text(), QStringLiteral("Not carried by BAPLIE 2.2:"));
    QVERIFY(notCarried->toPlainText().contains(
        QStringLiteral("Blocked locations (2.x lists occupied locations only): 1 location")));
    // The written bytes follow the picked version even though nothing is saved to disk.
    QVERIFY(dialog.Written().bytes.find("BAPLIE:D:95B:UN:SMDG22") != std::string::npos);
}

void SaveAsBaplieTest::theMenuWritesThePlanButNeverOverTheLoadedOne() {
    m_rig->Open(m_rig->plan);
    QCOMPARE(m_rig->workspace->store.ContainerCount(), 30);
    const auto chosen = m_rig->folder->File("copy31.edi");
    // Clearing the prompt record means only the prompts from this save are counted.
    m_rig->files.asked.clear();
    // Queued answers: the first picks the loaded plan and is refused, the second picks the new
    // file, which gives the two prompts checked below.
    m_rig->files.paths = {m_rig->plan.string(), chosen.string()};
    const bool opened = WithDialog([](SaveAsBaplieDialog& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("version31"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
    });
    QVERIFY(opened);
    // The loaded plan is refused in a warning; the save dialog comes again.
    QCOMPARE(m_rig->files.asked.size(), std::size_t(2));
    QVERIFY(m_rig->files.asked[0].save);
    // The loaded plan's bytes are unchanged after the refused pick.
    QCOMPARE(m_rig->folder->Read("plan.edi"), m_rig->planBytes);
    int refusals = 0;
    for (const auto& box : m_rig->boxes.shown) {
        // The bool adds 1 for each warning that mentions the refusal.
        refusals +=
            box.kind == MessageKind::Warning && box.text.contains(QStringLiteral("never written"));
    }
    QCOMPARE(refusals, 1);

    const FileRead written = ReadFile(chosen);
    QVERIFY(written.Ok());
    QVERIFY(written.bytes.find("BAPLIE:D:13B:UN:SMDG31") != std::string::npos);
    // The copy reads back to the same number of units.
    m_rig->Open(chosen);
    QCOMPARE(m_rig->workspace->store.ContainerCount(), 30);
}

void SaveAsBaplieTest::cancellingTheVersionWritesNothing() {
    m_rig->Open(m_rig->plan);
    m_rig->files.asked.clear();
    // A path is queued but must never be asked for, because cancelling the version dialog comes
    // before any file prompt.
    m_rig->files.paths = {m_rig->folder->File("never.edi").string()};
    QVERIFY(WithDialog([](SaveAsBaplieDialog& dialog) { dialog.reject(); }));
    QVERIFY(m_rig->files.asked.empty());
    QVERIFY(!std::filesystem::exists(m_rig->folder->File("never.edi")));
}

}  // namespace quaymark

QTEST_MAIN(quaymark::SaveAsBaplieTest)
#include "save_as_baplie_test.moc"
