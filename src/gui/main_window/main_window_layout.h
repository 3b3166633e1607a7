#pragma once

#include <QRect>
#include <QSize>

namespace quaymark {

// The two layouts of the main window: normal on screens at least 13000 twips
// wide, compact (smaller window, status texts on the bottom line) below that.
enum class MainLayout { Normal, Compact };

MainLayout ChooseMainLayout(int screenWidthTwips);

// Places of the main window's controls in twips of its client area.
struct MainWindowPlaces {
    QSize window;  // the whole window, frame included, as the table gives it
    QRect txtMsg;
    QRect txtCt;
    QRect grdMain;
    QRect cmdGo;
    QRect grdPort;
    QRect tbFlood;
    QRect lblst[3];
    QRect lblQuery;
    QRect lblQr;
    QSize lstF;
};

MainWindowPlaces MainWindowPlacesOf(MainLayout layout);

// The client area that a window of the table's size leaves for the menu bar
// and the controls: the table's sizes include a thin frame and a title bar.
QSize ClientSizeTwips(MainLayout layout);

}  // namespace quaymark
