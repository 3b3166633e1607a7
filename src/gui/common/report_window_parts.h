#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "reports/print_layout.h"
#include "store/port_choice.h"

class QCheckBox;
class QComboBox;
class QDialog;
class QPushButton;
class QTableView;
class QWidget;

namespace quaymark {

class PagedReport;
struct Workspace;

// Opens the print preview of a report's pages; the main window gives the real
// preview, tests a recorder.
using ReportPreviewOpener = std::function<void(PagedReport&)>;

// The buttons "&Print", "C&opy", "&Excel->" and "&Close" of a report window:
// Excel-> enabled with a spreadsheet writer (TransferGridToExcel of
// gui/export/grid_transfer.h does its work), Print enabled only with a
// printer and a preview to open.
std::array<QPushButton*, 4> ReportWindowButtons(QWidget& window, const Workspace& workspace,
                                                bool canPreview);

// A report window's four buttons by what they do, for the window and its tests.
class ReportButtonRow {
  public:
    QPushButton* PrintButton() const { return m_buttons[0]; }
    QPushButton* CopyButton() const { return m_buttons[1]; }
    QPushButton* ExcelButton() const { return m_buttons[2]; }
    QPushButton* CloseButton() const { return m_buttons[3]; }

  protected:
    std::array<QPushButton*, 4> m_buttons{};
};

// The port box of a report window: its entry for every port, then each port
// of its field in the plan as code and name.
QComboBox* NewPortBox(QWidget& window, const Workspace& workspace,
                      const PortBox& box = kDischargePortBox);

// What a port box and its "Not" box choose. Not belongs to a single port, so
// with every port chosen the box is cleared (quietly) and disabled.
PortChoice ReadPortChoice(const QComboBox& portBox, QCheckBox& notBox);

// A report window's fixed size, given in twips, centred on its owner; grown
// where the desktop's font needs more room than its laid-out controls had.
void PlaceReportWindow(QDialog& window, int widthTwips, int heightTwips);

// Widens a fixed report window by what its grid needs to show every column
// without scrolling sideways, as far as the screen has room.
void WidenForGrid(QDialog& window, const QTableView& view);

// The page header and footer texts of the loaded plan, printed now by this
// version of the program.
PageHeaderTexts PlanHeaderTextsNow(const Workspace& workspace);

}  // namespace quaymark
