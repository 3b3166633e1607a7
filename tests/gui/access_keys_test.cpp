// Every menu and every window of the desktop program, opened as a user opens
// them, with its access keys (the underlined letters) checked: within one
// menu or one window no two controls may take the same Alt key.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "export/export_scenario.h"
#include "gui/export/excel_options_dialog.h"
#include "gui/export/transfer_start_dialog.h"
#include "gui/plans/bay_print_dialog.h"
#include "gui/preview/no_printer_dialog.h"
#include "gui/preview/print_job.h"
#include "gui/preview/print_targets.h"
#include "gui/preview/report_preview.h"
#include "main_window_rig.h"
#include "plans/bay_entries.h"
#include "reports/paged_report.h"
#include "reports/surface.h"
#include "window_test_doubles.h"

namespace quaymark {
namespace {

// The key a control's text takes with Alt: the character after a single
// "&" ("&&" is a plain ampersand); none when there is no such "&".
QChar AccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// The texts that share a key, as "key: text, text" lines; empty when the
// keys are unique.
QStringList Clashes(const QStringList& texts) {
    std::map<QChar, QStringList> byKey;
    for (const QString& text : texts) {
        const QChar key = AccessKey(text);
        if (!key.isNull()) byKey[key].push_back(text);
    }
    QStringList clashes;
    for (const auto& [key, shared] : byKey)
        if (shared.size() > 1)
            clashes.push_back(QString(key) + QStringLiteral(": ") +
                              shared.join(QStringLiteral(", ")));
    return clashes;
}

// The texts of a window's own controls that can take an access key: buttons,
// check and option boxes, group box titles and labels that lead to a control.
// Hidden controls and controls of other windows take none.
QStringList WindowKeyTexts(QWidget& window) {
    QStringList texts;
    const auto own = [&window](QWidget* widget) {
        return widget->window() == &window && widget->isVisibleTo(&window);
    };
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (own(button)) texts.push_back(button->text());
    for (QGroupBox* group : window.findChildren<QGroupBox*>())
        if (own(group)) texts.push_back(group->title());
    for (QLabel* label : window.findChildren<QLabel*>())
        if (own(label) && label->buddy() != nullptr) texts.push_back(label->text());
    return texts;
}

// A two-page report for the windows that print.
class TwoPageReport : public PagedReport {
  public:
    ReportKind Kind() const override { return ReportKind::ContainerList; }
    std::string Caption() const override { return "Two pages"; }
    int Paginate(Surface&) override { return 2; }
    void DrawPage(Surface& surface, int page) override {
        surface.SetCurrentX(900);
        surface.SetCurrentY(1700);
        surface.Print("Page " + std::to_string(page));
    }
};

class NoPrintTargets : public PrintTargets {
  public:
    std::optional<PrintTarget> Choose(QWidget*, QPrinter&, int) override { return std::nullopt; }
};

}  // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT

  private slots:
    void accessKeysAreUniqueInEveryMenuAndWindow();

  private:
    // Records the clashes of window under name, once per window kind.
    void Inspect(QWidget& window, const QString& name);
    void InspectMenu(QMenu& menu, const QString& path);
    // Triggers a menu item, inspects and closes every window it opens.
    void OpenAndInspect(QAction& item, const QString& path);

    std::unique_ptr<test::MainWindowRig> m_rig;
    QStringList m_clashes;
    std::set<QString> m_seenWindows;
};

void AccessKeysTest::Inspect(QWidget& window, const QString& name) {
    const QString kind = QString::fromLatin1(window.metaObject()->className());
    m_seenWindows.insert(kind);
    for (const QString& clash : Clashes(WindowKeyTexts(window)))
        m_clashes.push_back(name + QStringLiteral(" [") + kind + QStringLiteral("] ") + clash);
}

void AccessKeysTest::InspectMenu(QMenu& menu, const QString& path) {
    QStringList texts;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible()) continue;
        texts.push_back(action->text());
        const QString itemPath = path + QStringLiteral(" > ") + action->text();
        if (action->menu() != nullptr)
            InspectMenu(*action->menu(), itemPath);
        else if (action != m_rig->window->Menus().exit && action->isEnabled())
            OpenAndInspect(*action, itemPath);
    }
    for (const QString& clash : Clashes(texts))
        m_clashes.push_back(QStringLiteral("menu ") + path + QStringLiteral(" ") + clash);
}

void AccessKeysTest::OpenAndInspect(QAction& item, const QString& path) {
    std::set<QWidget*> before;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) before.insert(top);
    // Modal windows run their own loop: they are met there, one after another.
    QTimer closer;
    closer.setInterval(20);
    connect(&closer, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        Inspect(*modal, path);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    closer.start();
    item.trigger();
    QCoreApplication::processEvents();
    closer.stop();
    // Windows that stay open beside the main window.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || before.count(top) != 0 || qobject_cast<QMenu*>(top)) continue;
        Inspect(*top, path);
        top->close();
    }
}

void AccessKeysTest::accessKeysAreUniqueInEveryMenuAndWindow() {
    PlanOptions options;
    options.containers = 300;
    options.seed = 5;
    m_rig = std::make_unique<test::MainWindowRig>(options, test::IsoTypes::Shipped);
    m_rig->Open(m_rig->plan);
    QVERIFY(m_rig->workspace->store.ContainerCount() > 0);

    // The main window: its menu bar, every menu and what every item opens.
    QMenuBar* bar = m_rig->window->menuBar();
    QStringList titles;
    for (QAction* action : bar->actions()) {
        titles.push_back(action->text());
        if (action->menu() != nullptr) InspectMenu(*action->menu(), action->text());
    }
    for (const QString& clash : Clashes(titles))
        m_clashes.push_back(QStringLiteral("menu bar ") + clash);
    Inspect(*m_rig->window, QStringLiteral("main window"));
    // The menus opened windows of every kind, modal ones included.
    QVERIFY2(m_seenWindows.size() >= 15,
             qPrintable(QString::number(m_seenWindows.size()) + QStringLiteral(" windows seen")));

    // The windows that open from inside those windows.
    Workspace& workspace = *m_rig->workspace;
    QWidget* owner = m_rig->window.get();
    TwoPageReport report;
    NoPrintTargets targets;
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF());
    ExportScenario scenario = NewScenario("Sheet");
    const std::vector<std::unique_ptr<QWidget>> inner = [&] {
        std::vector<std::unique_ptr<QWidget>> windows;
        windows.push_back(std::make_unique<ReportPreview>(
            owner, workspace, report, PreviewKind::List, m_rig->boxes, m_rig->files, targets));
        windows.push_back(std::make_unique<PrintJob>(owner, report, 2, layout, targets,
                                                     m_rig->boxes, QStringLiteral("Two pages")));
        windows.push_back(std::make_unique<NoPrinterDialog>(owner, 2));
        windows.push_back(
            std::make_unique<BayPrintDialog>(BuildBayEntries(workspace.store), owner));
        windows.push_back(std::make_unique<ExcelOptionsDialog>(scenario, workspace.excelVersion,
                                                               m_rig->files, owner));
        windows.push_back(std::make_unique<TransferStartDialog>(workspace.settings, true, owner));
        return windows;
    }();
    for (const auto& window : inner) {
        window->show();
        Inspect(*window, QStringLiteral("inner window"));
        window->close();
    }

    QVERIFY2(m_clashes.isEmpty(), qPrintable(m_clashes.join(QLatin1Char('\n'))));
}

}  // namespace quaymark

QTEST_MAIN(quaymark::AccessKeysTest)
#include "access_keys_test.moc"
