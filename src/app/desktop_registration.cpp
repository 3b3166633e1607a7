#include "desktop_registration.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

// The resources live in a static library: they are registered on first use.
static void InitDesktopResources() { Q_INIT_RESOURCE(desktop); }

namespace quaymark {

namespace {

constexpr int kToolTimeoutMs = 5000;

// Runs a desktop tool and returns its output; empty when it is missing,
// fails or takes too long.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(kToolTimeoutMs)) return {};
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished(kToolTimeoutMs);
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QByteArray Resource(const QString& name) {
    InitDesktopResources();
    QFile file(QStringLiteral(":/desktop/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteWhole(const QString& path, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(bytes);
    return file.commit();
}

// The installed desktop file names the program on the PATH; the user's copy
// names this executable, wherever it was started from.
QByteArray DesktopFileFor(const QString& executable) {
    const QByteArray quoted = '"' + QFile::encodeName(executable) + '"';
    QList<QByteArray> lines = Resource(QString::fromLatin1(kDesktopFileName)).split('\n');
    for (QByteArray& line : lines)
        if (line.startsWith("Exec=")) line = "Exec=" + quoted + " %f";
    return lines.join('\n');
}

}  // namespace

QString RegisteredApplication() {
    return RunTool(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                QString::fromLatin1(kBaplieMimeType)});
}

bool WriteUserDesktopFiles(const QString& dataHome, const QString& executable) {
    const QByteArray desktop = DesktopFileFor(executable);
    const QByteArray mime = Resource(QString::fromLatin1(kMimePackageName));
    if (desktop.isEmpty() || mime.isEmpty()) return false;
    const QDir home(dataHome);
    const bool desktopWritten = WriteWhole(
        home.filePath(QStringLiteral("applications/") + QString::fromLatin1(kDesktopFileName)),
        desktop);
    const bool mimeWritten = WriteWhole(
        home.filePath(QStringLiteral("mime/packages/") + QString::fromLatin1(kMimePackageName)),
        mime);
    return desktopWritten && mimeWritten;
}

void RegisterFileTypeIfUnowned(const QString& executable) {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty()) return;
    if (!RegisteredApplication().isEmpty()) return;
    // Without xdg-mime the desktop cannot be asked; a copy written at an
    // earlier start is taken as the answer, so the files are written once.
    const QString userDesktopFile = QDir(dataHome).filePath(QStringLiteral("applications/") +
                                                            QString::fromLatin1(kDesktopFileName));
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty() &&
        QFile::exists(userDesktopFile))
        return;
    if (!WriteUserDesktopFiles(dataHome, executable)) return;
    RunTool(QStringLiteral("update-mime-database"),
            {QDir(dataHome).filePath(QStringLiteral("mime"))});
    RunTool(QStringLiteral("update-desktop-database"),
            {QDir(dataHome).filePath(QStringLiteral("applications"))});
    RunTool(QStringLiteral("xdg-mime"),
            {QStringLiteral("default"), QString::fromLatin1(kDesktopFileName),
             QString::fromLatin1(kBaplieMimeType)});
}

}  // namespace quaymark
