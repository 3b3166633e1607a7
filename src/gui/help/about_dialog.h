#pragma once

#include <QDialog>

namespace quaymark {

struct AboutFigures;

// Help > About: the version and the usage figures of the configuration file.
class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    // The figures as the program's run computes them (ProgramRun::About).
    explicit AboutDialog(const AboutFigures& figures, QWidget* parent = nullptr);
};

}  // namespace quaymark
