// The main window on a 3.x plan: the same cargo as a 2.x plan fills the grids
// alike, and the decode summary names the version read.

#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "grid/grid.h"
#include "main_window_rig.h"
#include "plan_generator.h"

namespace quaymark {

namespace {

// Every cell of the grid but those of a Description column, whose lines
// follow each layout's own segment order.
std::vector<std::vector<std::string>> Cells(const Grid& grid) {
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < grid.Rows(); ++row) {
        std::vector<std::string> cells;
        for (int col = 0; col < grid.Cols(); ++col) {
            if (grid.TextMatrix(0, col).find("Description") != std::string::npos) continue;
            cells.push_back(grid.TextMatrix(row, col));
        }
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace

class MainWindowBaplie3Test : public QObject {
    Q_OBJECT

  private slots:
    void theSameCargoAsThreeXFillsTheWindowAlike();
};

void MainWindowBaplie3Test::theSameCargoAsThreeXFillsTheWindowAlike() {
    PlanOptions options;
    options.containers = 400;
    options.seed = 5;
    test::MainWindowRig rig(options, test::IsoTypes::Shipped);
    rig.Open(rig.plan);
    QCOMPARE(rig.workspace->store.ContainerCount(), 400);
    const auto containers = Cells(rig.window->Containers().Table());
    const auto ports = Cells(rig.window->PortSummary());
    QVERIFY(containers.size() > 400);
    QVERIFY(ports.size() > 2);

    options.version = 3;
    rig.OpenBytes(GeneratePlan(options));
    QCOMPARE(rig.workspace->store.ContainerCount(), 400);
    QVERIFY(Cells(rig.window->Containers().Table()) == containers);
    QVERIFY(Cells(rig.window->PortSummary()) == ports);
    const std::string summary = rig.window->SummaryPane();
    QVERIFY(summary.find("Version : BAPLIE 3.1 (D.13B)\r\n") != std::string::npos);
    QVERIFY(summary.find("Weights from VGM : ") != std::string::npos);
}

}  // namespace quaymark

QTEST_MAIN(quaymark::MainWindowBaplie3Test)
#include "main_window_baplie3_test.moc"
