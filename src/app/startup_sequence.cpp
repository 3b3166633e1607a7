/*
 * Brings the program up in two phases. Run calls Prepare at once, then Finish and the caller's
 * callback after splashStay milliseconds on a timer. Prepare shows the splash, builds the
 * workspace, the run and the main window, and loads reference data, collecting failures in
 * m_problems instead of stopping. Finish closes the splash, shows those problems and opens the
 * command-line file. Message boxes, file dialogs and the document opener come from the options
 * when given; otherwise the sequence creates them and owns them in its m_own members.
 */
#include "startup_sequence.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTimer>

#include "desktop_registration.h"
#include "gui/common/file_dialogs.h"
#include "gui/common/message_boxes.h"
#include "gui/export/desktop_document_opener.h"
#include "gui/main_window/main_window.h"
#include "locale_date_time_style.h"
#include "platform/program_folder.h"
#include "session/page_setup_settings.h"
#include "session/startup.h"
#include "session/workspace.h"
#include "splash_screen.h"

namespace quaymark {

namespace {

// Screen width in twips is pixels * 1440 / dpi. For example, 1920 pixels at 96 dpi gives 28800.
// Without a primary screen the Normal layout is used.
MainLayout LayoutForScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return MainLayout::Normal;
    const double twips = screen->geometry().width() * 1440.0 / screen->logicalDotsPerInchX();
    return ChooseMainLayout(static_cast<int>(twips));
}

}  // namespace

StartUpSequence::StartUpSequence(StartUpOptions options) : m_options(std::move(options)) {}

StartUpSequence::~StartUpSequence() {
    // The window refers to the workspace and the run: it goes first.
    m_window.reset();
}

void StartUpSequence::Prepare() {
    if (m_options.showSplash) {
        m_splash = std::make_unique<SplashScreen>(m_options.version);
        m_splash->show();
        // Lets the splash paint before the slow work below.
        QCoreApplication::processEvents();
    }

    const std::filesystem::path folder = LocateProgramFolder(m_options.executableFolder);
    m_workspace = std::make_unique<Workspace>(folder);
    m_workspace->dataFolder =
        LocateDataFolder(m_options.executableFolder, m_options.installedDataFolder);
    m_workspace->dateTimeStyle = LocaleDateTimeStyle();
    // PDF output stands in when no printer queue exists, so printing is
    // always possible.
    m_workspace->printerAvailable = true;

    // The program folder becomes the current folder, so later relative paths resolve against it.
    QDir::setCurrent(QFile::decodeName(QByteArray::fromStdString(folder.string())));
    m_run = std::make_unique<ProgramRun>(*m_workspace);

    if (!m_options.boxes) {
        m_ownBoxes = std::make_unique<QtMessageBoxes>();
        m_options.boxes = m_ownBoxes.get();
    }
    if (!m_options.files) {
        m_ownFiles = std::make_unique<QtFileDialogs>(folder);
        m_options.files = m_ownFiles.get();
    }
    if (!m_options.opener) {
        m_ownOpener = std::make_unique<DesktopDocumentOpener>();
        m_options.opener = m_ownOpener.get();
    }
    m_workspace->documentOpener = m_options.opener;
    // A layout given in the options wins; otherwise it is chosen from the screen width.
    m_window =
        std::make_unique<MainWindow>(*m_workspace, *m_run, *m_options.boxes, *m_options.files,
                                     m_options.layout.value_or(LayoutForScreen()));
    m_window->CentreOnScreen();
    m_window->show();
    // The window was just shown, so the splash is raised above it again.
    if (m_splash) m_splash->raise();
    QCoreApplication::processEvents();

    // A failed load only queues its reason; start-up continues, and the reason is shown in Finish.
    if (const ReferenceLoadResult ports =
            m_workspace->reference.LoadPorts(m_workspace->DataFile("ISOPorts.dat"));
        !ports.Ok())
        m_problems.push_back(ports.Reason());
    if (m_options.registerFileType) {
        RegisterFileTypeIfUnowned(QCoreApplication::applicationFilePath());
    }
    if (const std::string error = m_run->PrepareConfiguration(); !error.empty())
        m_problems.push_back(error);
    if (const ReferenceLoadResult types =
            m_workspace->reference.LoadIsoTypes(m_workspace->DataFile("ISOTypes.Dat"));
        !types.Ok())
        m_problems.push_back(types.Reason());
    m_workspace->pageSetup = ReadPageSetup(m_workspace->settings);
    m_window->LoadRecentMenu();
}

void StartUpSequence::Finish() {
    if (m_splash) m_splash->close();
    m_window->activateWindow();
    // Problems are shown only after the splash is closed, so the on-top splash cannot cover them.
    for (const std::string& problem : m_problems) ShowProblem(problem);
    m_problems.clear();
    m_run->WarnMissingReference(*m_window);
    SessionUi ui = m_window->Ui();
    m_run->OpenCommandLine(m_options.commandLine, ui, &m_window->Recent());
}

void StartUpSequence::Run(std::function<void()> done) {
    Prepare();
    // The timer takes this object as its context, so the call is dropped if the sequence is
    // destroyed first.
    QTimer::singleShot(m_options.splashStay, this, [this, done = std::move(done)] {
        Finish();
        if (done) done();
    });
}

void StartUpSequence::ShowProblem(const std::string& text) {
    m_window->ShowMessage(MessageKind::Warning, "Quaymark", text);
}

}  // namespace quaymark
