/*
 * A top-level help window: a QTextBrowser with Back, Forward and Home buttons wired to the
 * browser's history. It is sized 780x600 and centred over the parent's window, but kept on the
 * screen's available area. The start page loads last, once everything is connected.
 */
#include "gui/help/help_window.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quaymark {

namespace {

// Standard style icon with the text beside it; auto-raise keeps the button flat until hovered.
QToolButton* NavigationButton(QWidget* parent, const QString& text, QStyle::StandardPixmap icon,
                              const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(const QUrl& startPage, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_startPage(startPage),
      m_browser(new QTextBrowser(this)),
      m_back(NavigationButton(this, QStringLiteral("&Back"), QStyle::SP_ArrowBack, "backButton")),
      m_forward(NavigationButton(this, QStringLiteral("&Forward"), QStyle::SP_ArrowForward,
                                 "forwardButton")),
      m_home(
          NavigationButton(this, QStringLiteral("&Home"), QStyle::SP_DirHomeIcon, "homeButton")) {
    setWindowTitle(QStringLiteral("Quaymark Help"));
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Pages of the manual open here; web addresses in the desktop's browser.
    m_browser->setOpenExternalLinks(true);

    // Both start disabled; the browser's backwardAvailable and forwardAvailable signals enable
    // them as the history grows.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);
    m_back->setShortcut(QKeySequence::Back);
    m_forward->setShortcut(QKeySequence::Forward);

    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);
    // home() goes back to the first source set, which is the start page.
    connect(m_home, &QToolButton::clicked, m_browser, &QTextBrowser::home);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QToolButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QToolButton::setEnabled);

    auto* navigation = new QHBoxLayout;
    navigation->addWidget(m_back);
    navigation->addWidget(m_forward);
    navigation->addWidget(m_home);
    navigation->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(navigation);
    layout->addWidget(m_browser, 1);
    resize(780, 600);
    // Left to itself the window manager may put it in a corner: it opens over
    // the program, on the screen.
    const QRect over =
        parent != nullptr ? parent->window()->frameGeometry() : screen()->availableGeometry();
    const QRect room = screen()->availableGeometry();
    QRect placed(QPoint(), size());
    placed.moveCenter(over.center());
    // The left edge is clamped between room.left and room.right minus the width; std::max covers a
    // window wider than the screen, which then sits at the left edge. With room 0..1919, width 780
    // and a centre at x 1800, the left edge 1410 becomes 1139.
    placed.moveLeft(std::clamp(placed.left(), room.left(),
                               std::max(room.left(), room.right() - placed.width())));
    placed.moveTop(std::clamp(placed.top(), room.top(),
                              std::max(room.top(), room.bottom() - placed.height())));
    move(placed.topLeft());

    // The source is set after the connections, so the buttons already follow the first history
    // signals.
    m_browser->setSource(m_startPage);
}

}  // namespace quaymark
