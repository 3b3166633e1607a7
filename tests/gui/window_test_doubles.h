#pragma once

#include <QTest>

#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gui/common/code_page_text.h"
#include "gui/common/file_dialogs.h"
#include "gui/common/message_boxes.h"
#include "gui/grid/grid_view.h"
#include "question_queue.h"

// Stand-ins for the dialogs of the main window, and small helpers that drive
// it as a user would.
namespace quaymark::test {

// Message and input boxes answered from queues; every box shown is kept.
class QueuedMessageBoxes : public MessageBoxes {
  public:
    struct Shown {
        MessageKind kind;
        QString title;
        QString text;
    };

    MessageAnswer ShowMessage(QWidget*, MessageKind kind, const QString& title,
                              const QString& text) override {
        shown.push_back({kind, title, text});
        return answers.Answer(kind, title.toStdString(), text.toStdString());
    }
    QString InputBox(QWidget*, const QString& title, const QString& prompt) override {
        inputTitles.push_back(title);
        prompts.push_back(prompt);
        if (inputs.empty()) return {};
        const QString input = inputs.front();
        inputs.pop_front();
        return input;
    }

    std::vector<Shown> shown;
    test::QuestionQueue answers;
    std::deque<QString> inputs;
    std::vector<QString> inputTitles;
    std::vector<QString> prompts;
};

// File dialogs that "choose" queued paths and remember how they were asked.
class QueuedFileDialogs : public FileDialogs {
  public:
    struct Asked {
        bool save;
        std::string filter;
        std::filesystem::path folder;
        std::string name;
    };

    std::string GetFileName(QWidget*, bool save, std::string_view filter,
                            const std::filesystem::path& folder, std::string_view name) override {
        asked.push_back({save, std::string(filter), folder, std::string(name)});
        if (paths.empty()) return {};
        const std::string path = paths.front();
        paths.pop_front();
        return path;
    }

    std::vector<Asked> asked;
    std::deque<std::string> paths;
};

inline QString Text(std::string_view bytes) { return FromCodePage(bytes); }

// What a plain text widget shows of a pane text with CR LF line ends.
inline QString PaneAsShown(std::string_view pane) {
    QString text = FromCodePage(pane);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// Clicks the centre of a grid cell, fixed rows included, where the view
// shows it.
inline void ClickCell(GridView* view, int row, int col, bool twice = false) {
    const QRect cell = view->CellRect(row, col);
    QVERIFY2(!cell.isEmpty(), "cell not shown");
    QWidget* target = view->childAt(cell.center());
    QVERIFY(target);
    const QPoint at = target->mapFrom(view, cell.center());
    if (twice)
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
}

}  // namespace quaymark::test
