/*
 * Builds the fixed-size About dialog: a drawn ship picture on the left, the title, version and
 * four usage figures on the right, the terms notice below and an Ok button. The figures arrive as
 * code-page text and are converted with FromCodePage on the way in. Value labels carry object
 * names and can be selected with the mouse.
 */
#include "gui/help/about_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/code_page_text.h"
#include "platform/numbers.h"
#include "session/startup.h"

namespace quaymark {

namespace {

// A container ship seen from the side, drawn rather than shipped as a file.
QPixmap ShipPicture() {
    // The sky colour fills the whole 96-pixel square; the sea then covers from row 70 to the
    // bottom.
    constexpr int kSize = 96;
    QPixmap picture(kSize, kSize);
    picture.fill(QColor(0xdd, 0xee, 0xfa));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    painter.setBrush(QColor(0x2b, 0x6c, 0xb0));  // sea
    painter.drawRect(0, 70, kSize, kSize - 70);

    const QColor boxColours[] = {QColor(0xc0, 0x39, 0x2b), QColor(0x27, 0xae, 0x60),
                                 QColor(0xf3, 0x9c, 0x12), QColor(0x8e, 0x44, 0xad)};
    painter.setPen(QPen(QColor(0x33, 0x33, 0x33), 1));
    // There are three tiers of 13x8 boxes, each tier 9 pixels higher, and the top tier has three
    // bays instead of four. The colour index is (bay + tier) % 4, so no box has the colour of the
    // box beside it or below it.
    for (int tier = 0; tier < 3; ++tier) {
        for (int bay = 0; bay < 4 - (tier == 2 ? 1 : 0); ++bay) {
            painter.setBrush(boxColours[(bay + tier) % 4]);
            painter.drawRect(20 + bay * 14, 46 - tier * 9, 13, 8);
        }
    }
    // The grey one-pixel pen set for the boxes is still active, so the bridge and the hull get
    // outlines too.
    painter.setBrush(QColor(0xee, 0xee, 0xee));  // bridge
    painter.drawRect(78, 30, 8, 24);

    painter.setBrush(QColor(0x22, 0x22, 0x22));  // hull
    const QPointF hull[] = {{6, 55}, {92, 55}, {86, 74}, {14, 74}};
    painter.drawPolygon(hull, 4);
    return picture;
}

// The object name lets findChild reach each value. Selecting by mouse lets the user copy a figure.
QLabel* ValueLabel(QWidget* parent, const QString& text, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

AboutDialog::AboutDialog(const AboutFigures& about, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Quaymark"));

    auto* picture = new QLabel(this);
    picture->setPixmap(ShipPicture());
    picture->setAlignment(Qt::AlignTop);

    auto* title = new QLabel(QStringLiteral("Quaymark"), this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    title->setFont(titleFont);

    // QUAYMARK_VERSION_TEXT is joined to the literal at compile time, so it must expand to a
    // string literal.
    auto* version =
        ValueLabel(this, QStringLiteral("Version : " QUAYMARK_VERSION_TEXT), "versionLabel");

    auto* figures = new QGridLayout;
    figures->addWidget(new QLabel(QStringLiteral("Program Installed:"), this), 0, 0);
    figures->addWidget(ValueLabel(this, FromCodePage(about.installed), "installedValue"), 0, 1);
    figures->addWidget(new QLabel(QStringLiteral("Program Started:"), this), 1, 0);
    figures->addWidget(ValueLabel(this, FromCodePage(about.started), "startedValue"), 1, 1);
    figures->addWidget(new QLabel(QStringLiteral("Total Time Used"), this), 2, 0);
    figures->addWidget(ValueLabel(this, FromCodePage(about.timeUsed), "timeUsedValue"), 2, 1);
    figures->addWidget(new QLabel(QStringLiteral("Files Decoded:"), this), 3, 0);
    figures->addWidget(ValueLabel(this, FromCodePage(about.files), "filesDecodedValue"), 3, 1);
    // Stretch on column 1 gives spare width to the values, while the captions keep their natural
    // width.
    figures->setColumnStretch(1, 1);

    auto* notice = new QLabel(
        QStringLiteral("Quaymark reads stowage plans to help you look at them; it does not replace "
                       "the ship's approved loading computer. Check every figure that matters for "
                       "the safety of the ship or its cargo against the official documents. The "
                       "program is provided as it is, without warranty of any kind."),
        this);
    notice->setObjectName(QStringLiteral("termsNotice"));
    notice->setWordWrap(true);
    // A fixed width makes the word wrap break the notice at 360 pixels instead of widening the
    // dialog to one long line.
    notice->setFixedWidth(360);

    auto* okButton = new QPushButton(QStringLiteral("&Ok"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(version);
    text->addSpacing(8);
    text->addLayout(figures);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(text, 1);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(okButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(notice);
    layout->addLayout(buttonRow);
    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace quaymark
