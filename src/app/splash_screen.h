#pragma once

#include <QObject>
#include <QSplashScreen>

#include <memory>

namespace quaymark {

// The splash window of start-up: borderless, centred, above all other
// windows, with the program's name and its version label
// "Version " + major.minor.revision. A key press closes it at any time.
class SplashScreen : public QSplashScreen {
    Q_OBJECT

  public:
    explicit SplashScreen(const QString& version);
    ~SplashScreen() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quaymark
