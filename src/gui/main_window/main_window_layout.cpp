#include "gui/main_window/main_window_layout.h"

namespace quaymark {

namespace {

constexpr int kCompactBelowTwips = 13000;
// A sizeable frame of 4 pixels a side and a title bar of 23 at 96 dpi.
constexpr int kFrameTwips = 120;
constexpr int kTitleBarTwips = 345;
constexpr int kLabelHeight = 255;

}  // namespace

MainLayout ChooseMainLayout(int screenWidthTwips) {
    return screenWidthTwips < kCompactBelowTwips ? MainLayout::Compact : MainLayout::Normal;
}

MainWindowPlaces MainWindowPlacesOf(MainLayout layout) {
    MainWindowPlaces p;
    if (layout == MainLayout::Normal) {
        p.window = QSize(13920, 10515);
        p.txtMsg = QRect(30, 0, 10935, 1100);
        p.txtCt = QRect(11040, 0, 2625, 4215);
        p.grdMain = QRect(0, 1200, 10905, 3015);
        p.cmdGo = QRect(2800, 4170, 1500, 195);
        p.grdPort = QRect(0, 4320, 13680, 4935);
        p.tbFlood = QRect(120, 9360, 2750, 120);
        // Each status text reaches to the next one on its line.
        p.lblst[0] = QRect(10320, 9300, 2160, kLabelHeight);
        p.lblst[1] = QRect(3240, 9300, 3480, kLabelHeight);
        p.lblst[2] = QRect(6720, 9300, 3600, kLabelHeight);
        p.lblQuery = QRect(12480, 9270, 1200, kLabelHeight);
        p.lblQr = QRect(11520, 9480, 2160, kLabelHeight);
    } else {
        p.window = QSize(11970, 8760);
        p.txtMsg = QRect(0, 0, 11700, 735);
        p.txtCt = QRect(9000, 840, 2750, 2535);
        p.grdMain = QRect(0, 840, 9020, 2535);
        // The go-to button keeps its place just above the container grid,
        // which moves up in this layout.
        p.cmdGo = QRect(2800, 3330, 1500, 195);
        p.grdPort = QRect(0, 3480, 11775, 4215);
        p.tbFlood = QRect(120, 7800, 2750, 120);
        p.lblst[0] = QRect(10320, 7740, 1455, kLabelHeight);
        p.lblst[1] = QRect(3240, 7740, 3480, kLabelHeight);
        p.lblst[2] = QRect(6720, 7740, 3600, kLabelHeight);
        // The query label stays at the right of the gap above the container
        // grid: its normal place lies outside the smaller window.
        p.lblQuery = QRect(10560, 3330, 1200, 195);
        p.lblQr = QRect(9000, 3330, 1500, 195);
    }
    p.lstF = QSize(1095, 1395);
    return p;
}

QSize ClientSizeTwips(MainLayout layout) {
    const QSize window = MainWindowPlacesOf(layout).window;
    return QSize(window.width() - kFrameTwips, window.height() - kFrameTwips - kTitleBarTwips);
}

}  // namespace quaymark
