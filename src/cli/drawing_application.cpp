/*
 * Wraps a drawing call in a windowless Qt application.
 */
#include "cli/drawing_application.h"

#include <QGuiApplication>

#include <iostream>

namespace quaymark {

int RunWithDrawing(CommandRun& run, const std::function<int()>& draw) {
    // A QT_QPA_PLATFORM the user has set is kept; offscreen is used only when it is unset or
    // empty.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
    });
    QGuiApplication application(run.argc, run.argv);
    return draw();
}

}  // namespace quaymark
