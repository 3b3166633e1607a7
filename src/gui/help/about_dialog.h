#pragma once

#include <QDialog>

namespace quaymark {

class Settings;

// Help > About: the version and the usage figures of the configuration file.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // minutesThisRun: the time since start-up, which the counter does not yet
    // hold (it is added at exit).
    AboutDialog(const Settings& settings, double minutesThisRun, QWidget* parent = nullptr);
};

}  // namespace quaymark
