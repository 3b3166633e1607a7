/*
 * Draws a fixed 480 by 280 picture and shows it as a splash that stays above other windows. For as
 * long as the splash object exists, it watches key presses for the whole application through an
 * event filter, and the first key press while it is visible closes it.
 */
#include "splash_screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace quaymark {

namespace {

// The picture is drawn in code: a vertical gradient, twelve stacks of boxes, then the name, a
// subtitle and the version label.
QPixmap SplashPicture(const QString& version) {
    QPixmap picture(480, 280);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0, QColor(0x1f, 0x3b, 0x5c));
    sky.setColorAt(1, QColor(0x0c, 0x1a, 0x2b));
    painter.fillRect(picture.rect(), sky);

    // A row of stacked containers along the quay.
    const QColor colours[] = {QColor(0xc0, 0x39, 0x2b), QColor(0x2e, 0x86, 0xc1),
                              QColor(0x27, 0xae, 0x60), QColor(0xf3, 0x9c, 0x12)};
    // Each entry is the tier count of one stack. For example, stack 1 has 4 boxes at y 236, 214,
    // 192 and 170, each 22 pixels apart.
    const int tiers[] = {2, 4, 3, 1, 4, 2, 3, 4, 1, 3, 2, 4};
    for (int stack = 0; stack < 12; ++stack) {
        for (int tier = 0; tier < tiers[stack]; ++tier) {
            const QRect box(24 + stack * 36, 236 - tier * 22, 34, 20);
            // The colour index (stack * 3 + tier) % 4 changes with each tier. For example, stack
            // 1, tier 2 gives 5 % 4 = 1, which is blue.
            painter.fillRect(box, colours[(stack * 3 + tier) % 4]);
            painter.setPen(QColor(0, 0, 0, 90));
            painter.drawRect(box.adjusted(0, 0, -1, -1));
        }
    }

    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPixelSize(44);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(24, 28, 432, 60), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Quaymark"));
    // The font is copied from the bold title font, so bold must be switched off again.
    QFont text = painter.font();
    text.setPixelSize(15);
    text.setBold(false);
    painter.setFont(text);
    painter.drawText(QRect(26, 88, 432, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Container stowage plans"));
    painter.drawText(QRect(26, 114, 432, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Version ") + version);
    return picture;
}

}  // namespace

SplashScreen::SplashScreen(const QString& version)
    : QSplashScreen(SplashPicture(version), Qt::WindowStaysOnTopHint) {
    // The splash seldom has the keyboard focus: keys are watched for the
    // whole program while it is shown.
    qApp->installEventFilter(this);
}

SplashScreen::~SplashScreen() { qApp->removeEventFilter(this); }

bool SplashScreen::eventFilter(QObject* watched, QEvent* event) {
    // The key press is consumed only while the splash is visible; every other event goes on to the
    // base filter.
    if (event->type() == QEvent::KeyPress && isVisible()) {
        close();
        return true;
    }
    return QSplashScreen::eventFilter(watched, event);
}

}  // namespace quaymark
