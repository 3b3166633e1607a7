#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace quaymark {

// The program's own viewer of its HTML manual, with Back, Forward and Home.
class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(const QUrl& startPage, QWidget* parent = nullptr);

    QUrl StartPage() const { return m_startPage; }
    QTextBrowser* Browser() const { return m_browser; }

  private:
    QUrl m_startPage;
    QTextBrowser* m_browser;
    QToolButton* m_back;
    QToolButton* m_forward;
    QToolButton* m_home;
};

}  // namespace quaymark
