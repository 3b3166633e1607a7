// The desktop program: start-up, then the main window's event loop.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include "gui/main_window/main_window.h"
#include "startup_sequence.h"

namespace {

// Options of the program itself; everything else on the command line is the
// path of the file to open. "--screenshot FILE" saves a picture of the main
// window once start-up has opened that file, then ends the program.
struct ProgramArguments {
    std::string commandLine;
    QString screenshot;
};

ProgramArguments ReadArguments(const QStringList& arguments) {
    ProgramArguments result;
    QStringList rest;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--screenshot") && i + 1 < arguments.size())
            result.screenshot = arguments[++i];
        else
            rest << arguments[i];
    }
    // A path with blanks may come as several arguments when it was not quoted.
    QString path = rest.join(QLatin1Char(' '));
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    // Start-up makes the program folder current, so a path relative to the
    // folder the user started from is made absolute first.
    if (!path.isEmpty() && QFileInfo(path).isRelative()) path = QFileInfo(path).absoluteFilePath();
    result.commandLine = QFile::encodeName(path).toStdString();
    return result;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quaymark"));
    QApplication::setApplicationVersion(QStringLiteral(QUAYMARK_VERSION_TEXT));
    // The desktop matches the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quaymark"));
    Q_INIT_RESOURCE(desktop);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/desktop/quaymark.png")));

    const ProgramArguments arguments = ReadArguments(QApplication::arguments());
    quaymark::StartUpOptions options;
    options.executableFolder = QFile::encodeName(QApplication::applicationDirPath()).toStdString();
    options.installedDataFolder = QUAYMARK_DATA_DIR;
    options.commandLine = arguments.commandLine;
    options.version = QStringLiteral(QUAYMARK_VERSION_TEXT);
    options.registerFileType = qEnvironmentVariableIsEmpty("QUAYMARK_HOME");

    quaymark::StartUpSequence startUp(std::move(options));
    startUp.Run([&startUp, &arguments] {
        if (arguments.screenshot.isEmpty()) return;
        QTimer::singleShot(500, &startUp, [&startUp, &arguments] {
            startUp.Window().grab().save(arguments.screenshot);
            QApplication::quit();
        });
    });
    return app.exec();
}
