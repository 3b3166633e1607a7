/*
 * Tests the Help parts of the program: the About dialog's figures, the search for the manual's
 * start page, the warning when no manual exists, the help window's navigation, its reuse and
 * placement, and the links of the shipped manual. Each test builds its own temporary folder and
 * workspace, so files written by one test are never seen by another. Warning boxes are replaced by
 * a WarningRecorder, which keeps each text for comparison. The About figures come from a
 * ProgramRun whose clock the test drives through a captured variable.
 */
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <filesystem>
#include <string>
#include <vector>

#include "gui/help/about_dialog.h"
#include "gui/help/help_topics.h"
#include "gui/help/help_window.h"
#include "platform/settings.h"
#include "session/startup.h"
#include "session/workspace.h"
#include "temp_folder.h"

namespace quaymark {

namespace fs = std::filesystem;

namespace {

// Aborts the whole run with qFatal instead of returning null, so callers can dereference the
// result at once; a renamed widget shows up as "no child" with its object name.
template <typename T>
T* Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QLatin1String(name));
    if (child == nullptr) qFatal("no child %s", name);
    return child;
}

// Pages are compared by file name alone, so the checks do not depend on the temporary folder's
// absolute path.
QString PageName(const QUrl& url) { return url.fileName(); }

// Records what would have been shown in a warning box.
struct WarningRecorder {
    // One entry per call of the box, in call order; an empty list means no warning was shown.
    QStringList texts;
    // The lambda captures this, so the recorder must outlive every use of the box; each test keeps
    // it as a local until the test ends.
    WarningBox Box() {
        return [this](const QString& text) { texts << text; };
    }
};

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

  private slots:
    void aboutShowsSettingsFigures_data();
    void aboutShowsSettingsFigures();
    void aboutIsFixedAndOkCloses();

    void startPageFirstFoundWins_data();
    void startPageFirstFoundWins();
    void missingManualWarns();
    void helpWindowNavigatesBackForwardHome();
    void secondCallReusesOpenWindow();
    void helpWindowOpensOverTheProgram();
    void shippedManualLinksResolve();
};

// ini is the raw text written to Quaymark.Ini (empty means no file is written), minutesThisRun is
// the clock reading before the dialog is built, and the other columns are the expected label
// texts.
void HelpTest::aboutShowsSettingsFigures_data() {
    QTest::addColumn<QString>("ini");
    QTest::addColumn<double>("minutesThisRun");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QString>("timeUsed");
    QTest::addColumn<QString>("files");

    // Worked row: 125 stored minutes plus 4.6 minutes of this run is 129.6, shown as "130 min".
    // Run=7 appears as "7 times". The text also has CRLF line ends and a leading ';' comment line.
    QTest::newRow("counters written")
        << ";QUAYMARK configuration file\r\n[Config]\r\nInstall=Mon, 01 Jan 2024\r\n\r\n"
           "[Counts]\r\nRun=7\r\nTime= 125\r\nFiles=3\r\n"
        << 4.6 << "Mon, 01 Jan 2024"
        << "7 times"
        << "130 min"
        << "3";
    // Without a configuration file every counter reads zero and the install date is empty; 0.2
    // minutes rounds down to "0 min".
    QTest::newRow("no configuration file") << "" << 0.2 << ""
                                           << "0 times"
                                           << "0 min"
                                           << "0";
    // Halves go to the even minute, as the exit's rounding does.
    QTest::newRow("half a minute") << "[Counts]\r\nTime= 10\r\nRun=1\r\n"
                                   << 2.5 << ""
                                   << "1 times"
                                   << "12 min"
                                   << "0";
    // Lowercase section and key names are still found, and the install text keeps only its first
    // 19 characters: "Wednesday, 01 January 2025" becomes "Wednesday, 01 Janua".
    QTest::newRow("install cut to 19 characters")
        << "[config]\r\ninstall=Wednesday, 01 January 2025\r\n"
        << 0.0 << "Wednesday, 01 Janua"
        << "0 times"
        << "0 min"
        << "0";
}

void HelpTest::aboutShowsSettingsFigures() {
    QFETCH(QString, ini);
    QFETCH(double, minutesThisRun);
    QFETCH(QString, installed);
    QFETCH(QString, started);
    QFETCH(QString, timeUsed);
    QFETCH(QString, files);

    test::TempFolder folder;
    if (!ini.isEmpty()) folder.Write("Quaymark.Ini", ini.toStdString());
    Workspace workspace(folder.Path());
    double seconds = 0;
    // The clock lambda reads seconds by reference, so any read after the assignment below sees
    // minutesThisRun in seconds, for example 4.6 minutes as 276 seconds. The date function returns
    // a default date, which no row checks.
    ProgramRun run(workspace, RunClock{[&seconds] { return seconds; },
                                       [] { return std::chrono::year_month_day{}; }});
    seconds = minutesThisRun * 60;
    AboutDialog dialog(run.About());

    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Quaymark"));
    QCOMPARE(Child<QLabel>(dialog, "installedValue")->text(), installed);
    QCOMPARE(Child<QLabel>(dialog, "startedValue")->text(), started);
    QCOMPARE(Child<QLabel>(dialog, "timeUsedValue")->text(), timeUsed);
    QCOMPARE(Child<QLabel>(dialog, "filesDecodedValue")->text(), files);
}

void HelpTest::aboutIsFixedAndOkCloses() {
    test::TempFolder folder;
    Workspace workspace(folder.Path());
    ProgramRun run(workspace);
    AboutDialog dialog(run.About());
    dialog.show();

    const QString version = Child<QLabel>(dialog, "versionLabel")->text();
    // The label must be exactly "Version : " followed by three dot-separated numbers; on failure
    // the actual text is printed.
    QVERIFY2(QRegularExpression(QStringLiteral("^Version : \\d+\\.\\d+\\.\\d+$"))
                 .match(version)
                 .hasMatch(),
             qPrintable(version));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

    auto* ok = Child<QPushButton>(dialog, "okButton");
    QCOMPARE(ok->text(), QStringLiteral("&Ok"));
    // Clicking Ok on the shown dialog must hide it and leave the result Accepted.
    ok->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

// Each row says which of the three places holds an index.html; expected is the first found in the
// order program folder, executable folder, installed data folder.
void HelpTest::startPageFirstFoundWins_data() {
    QTest::addColumn<bool>("inProgramFolder");
    QTest::addColumn<bool>("besideExecutable");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("expected");  // relative to the temp folder; empty for none

    QTest::newRow("program folder first") << true << true << true << "home/help/index.html";
    QTest::newRow("executable folder next") << false << true << true << "bin/help/index.html";
    QTest::newRow("installed data folder")
        << false << false << true << "share/quaymark/help/index.html";
    QTest::newRow("nowhere") << false << false << false << "";
}

void HelpTest::startPageFirstFoundWins() {
    QFETCH(bool, inProgramFolder);
    QFETCH(bool, besideExecutable);
    QFETCH(bool, installed);
    QFETCH(QString, expected);

    test::TempFolder folder;
    fs::create_directories(folder.Path() / "bin");  // the executable's folder always exists
    // Creates the page's parent folders first, because the write does not create them in this
    // test.
    auto place = [&](const char* relative) {
        fs::create_directories((folder.Path() / relative).parent_path());
        folder.Write(relative, "<html><body>Manual</body></html>");
    };
    if (inProgramFolder) place("home/help/index.html");
    if (besideExecutable) place("bin/help/index.html");
    if (installed) place("share/quaymark/help/index.html");
    // A folder of the right name is not a start page.
    fs::create_directories(folder.Path() / "home" / "help" / "index.html.d");

    // Only "home" and "bin" are passed in, so the installed candidate under share/quaymark/help
    // must be derived from these two folders.
    const fs::path found =
        FindHelpStartPage(HelpStartPageCandidates(folder.Path() / "home", folder.Path() / "bin"));
    // An empty expected value maps to a default path, so the "nowhere" row requires
    // FindHelpStartPage to return an empty path rather than any candidate.
    const fs::path wanted =
        expected.isEmpty() ? fs::path() : folder.Path() / expected.toStdString();
    // Compared as strings, so a failure prints both paths.
    QCOMPARE(QString::fromStdString(found.string()), QString::fromStdString(wanted.string()));
}

void HelpTest::missingManualWarns() {
    test::TempFolder folder;
    WarningRecorder warnings;
    // The folder is empty, so no candidate exists; the result must be null with exactly one
    // warning text.
    HelpWindow* window = ShowHelpTopics(
        nullptr, HelpStartPageCandidates(folder.Path(), folder.Path() / "bin"), warnings.Box());
    QVERIFY(window == nullptr);
    QCOMPARE(warnings.texts, QStringList{QStringLiteral("Help file not found!")});
}

void HelpTest::helpWindowNavigatesBackForwardHome() {
    test::TempFolder folder;
    fs::create_directories(folder.Path() / "help");
    folder.Write("help/index.html",
                 "<html><head><title>Start</title></head><body><a "
                 "href=\"next.html\">next</a></body></html>");
    folder.Write("help/next.html",
                 "<html><head><title>Next</title></head><body>next</body></html>");

    QWidget parent;
    WarningRecorder warnings;
    HelpWindow* window =
        ShowHelpTopics(&parent, {folder.Path() / "help" / "index.html"}, warnings.Box());
    QVERIFY(window != nullptr);
    QVERIFY(warnings.texts.isEmpty());
    // The window title stays fixed whatever the page's own title is.
    QCOMPARE(window->windowTitle(), QStringLiteral("Quaymark Help"));

    QTextBrowser* browser = window->Browser();
    auto* back = Child<QToolButton>(*window, "backButton");
    auto* forward = Child<QToolButton>(*window, "forwardButton");
    auto* home = Child<QToolButton>(*window, "homeButton");
    QCOMPARE(PageName(browser->source()), QStringLiteral("index.html"));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Start"));
    // Nothing has been visited before the start page, so Back starts disabled.
    QVERIFY(!back->isEnabled());

    // Setting the source directly stands in for following the link and adds the start page to the
    // back history.
    browser->setSource(QUrl::fromLocalFile(
        QString::fromStdString((folder.Path() / "help" / "next.html").string())));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Next"));
    QVERIFY(back->isEnabled());

    back->click();
    QCOMPARE(PageName(browser->source()), QStringLiteral("index.html"));
    QVERIFY(forward->isEnabled());
    forward->click();
    QCOMPARE(PageName(browser->source()), QStringLiteral("next.html"));
    // Home returns to the start page even when the browser is already on the latest page of its
    // history.
    home->click();
    QCOMPARE(PageName(browser->source()), QStringLiteral("index.html"));
}

void HelpTest::secondCallReusesOpenWindow() {
    test::TempFolder folder;
    fs::create_directories(folder.Path() / "help");
    folder.Write("help/index.html", "<html><body>Manual</body></html>");
    const std::vector<fs::path> candidates{folder.Path() / "help" / "index.html"};

    QWidget parent;
    WarningRecorder warnings;
    // Both calls use the same parent; the second must return the window already open.
    HelpWindow* first = ShowHelpTopics(&parent, candidates, warnings.Box());
    HelpWindow* second = ShowHelpTopics(&parent, candidates, warnings.Box());
    QVERIFY(first != nullptr);
    QCOMPARE(second, first);
    // findChildren searches recursively, so exactly one HelpWindow under the parent means the
    // second call built no extra window, hidden or not.
    QCOMPARE(parent.findChildren<HelpWindow*>().size(), 1);
}

void HelpTest::helpWindowOpensOverTheProgram() {
    test::TempFolder folder;
    fs::create_directories(folder.Path() / "help");
    folder.Write("help/index.html", "<html><body>Manual</body></html>");
    const std::vector<fs::path> candidates{folder.Path() / "help" / "index.html"};

    // Placed so that the help window, centred over it, stays on even a
    // small screen, and away from the corner a new window may fall into.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget program;
    // A 600 by 400 window is moved so that its centre is the centre of the available area:
    // top-left is centre minus (300, 200).
    program.setGeometry(
        QRect(QPoint(), QSize(600, 400)).translated(room.center() - QPoint(300, 200)));
    program.show();
    // Waiting for exposure lets the window manager place and frame the window before frame
    // geometries are compared.
    QVERIFY(QTest::qWaitForWindowExposed(&program));
    WarningRecorder warnings;
    HelpWindow* help = ShowHelpTopics(&program, candidates, warnings.Box());
    QVERIFY(help != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // Frame centres are compared; up to 4 pixels of x plus y difference is tolerated, and the
    // offset is printed on failure.
    const QPoint off = help->frameGeometry().center() - program.frameGeometry().center();
    QVERIFY2(off.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1 %2").arg(off.x()).arg(off.y())));
    QVERIFY(help->screen()->availableGeometry().contains(help->geometry()));
}

// Every page of the manual is reachable from the start page, every link
// between pages points at a page that exists, and every page has a title.
void HelpTest::shippedManualLinksResolve() {
    // QUAYMARK_HELP_SOURCE is a compile-time definition naming the manual's source folder.
    const QDir manual(QStringLiteral(QUAYMARK_HELP_SOURCE));
    QVERIFY(manual.exists(QStringLiteral("index.html")));
    const QStringList pages = manual.entryList({QStringLiteral("*.html")}, QDir::Files);
    for (const char* menu : {"file.html", "options.html", "reports.html", "statistics.html",
                             "utility.html", "help.html"})
        QVERIFY2(pages.contains(QLatin1String(menu)), menu);

    // Group 1 is the href up to any '#'. Values holding ':' never match, so links with a scheme
    // such as http: are skipped. A fragment-only link like "#top" matches with an empty group 1.
    const QRegularExpression link(QStringLiteral("href=\"([^\"#:]*)(#[^\"]*)?\""));
    QStringList reached{QStringLiteral("index.html")};
    // reached grows while the loop runs, so the index-based loop visits pages in the order they
    // are found. Each page is visited once, because a page is appended only when it is not already
    // listed.
    for (int i = 0; i < reached.size(); ++i) {
        QTextBrowser browser;
        browser.setSource(QUrl::fromLocalFile(manual.filePath(reached[i])));
        // The title is read from the page as QTextBrowser loads it, so a page without a title
        // fails with its name.
        QVERIFY2(!browser.documentTitle().isEmpty(), qPrintable(reached[i]));

        QFile file(manual.filePath(reached[i]));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : link.globalMatch(html)) {
            const QString target = m.captured(1);
            // Same-page anchors pass, and stylesheets must exist but are not added to reached, so
            // they are never parsed as pages.
            if (target.isEmpty() || target.endsWith(QLatin1String(".css"))) {
                QVERIFY2(target.isEmpty() || manual.exists(target), qPrintable(target));
                continue;
            }
            QVERIFY2(manual.exists(target),
                     qPrintable(reached[i] + QStringLiteral(" -> ") + target));
            if (!reached.contains(target)) reached << target;
        }
    }
    // Every .html file in the folder must have been reached from index.html, so a page no link
    // leads to fails.
    for (const QString& page : pages) QVERIFY2(reached.contains(page), qPrintable(page));
}

}  // namespace quaymark

// QTEST_MAIN supplies main and the application object; the moc include is needed because Q_OBJECT
// is declared in this .cpp.
QTEST_MAIN(quaymark::HelpTest)
#include "help_test.moc"
