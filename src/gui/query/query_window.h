#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>

#include "grid/grid.h"
#include "grid/header_sort.h"
#include "query/query.h"
#include "query/stored_queries.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace quaymark {

class GridView;
struct Workspace;

// What the query window reads and whom it hands a result to.
struct QueryWindowSources {
    Workspace& workspace;
    // The main grid shows the marked containers under this query text.
    std::function<void(const std::string& queryText)> transfer;
};

// ctQuery: up to three conditions on any container field, joined left to
// right by AND, OR or NOT. Run marks the matching containers (QueryMatch),
// lists them with their counts, weights and TEU and keeps the query among the
// stored ones; Transfer shows the marked containers on the main window.
class QueryWindow : public QDialog {
    Q_OBJECT

  public:
    // The controls of one query line.
    struct LineControls {
        QComboBox* field;
        QComboBox* op;
        QComboBox* value;
        QComboBox* secondOp;
        QComboBox* secondValue;
    };
    struct Buttons {
        QPushButton* previous;
        QPushButton* next;
        QPushButton* clear;
        QPushButton* run;
        QPushButton* transfer;
        QPushButton* close;
    };

    explicit QueryWindow(QueryWindowSources sources, QWidget* parent = nullptr);
    ~QueryWindow() override;

    const LineControls& Line(int j) const { return m_lines[static_cast<std::size_t>(j)]; }
    QComboBox* Relation(int r) const { return m_relations[static_cast<std::size_t>(r)]; }
    const Buttons& GetButtons() const { return m_buttons; }
    QLabel* ResultLabel() const { return m_resultLabel; }
    const Grid& Result() const { return m_result; }
    GridView* ResultView() const { return m_view; }
    const StoredQueries& Stored() const { return m_stored; }

    // The query as the controls hold it, and back.
    Query CurrentQuery() const;
    void ShowQuery(const Query& query);

    // The commands of the buttons.
    void Run();
    void Transfer();
    void Clear();
    void ShowNextStored();
    void ShowPreviousStored();
    // A field chosen on line j: its value boxes emptied and offered the
    // field's values.
    void ChooseField(int j, int item);

  protected:
    // Every way of closing writes the stored queries back.
    void done(int result) override;

  private:
    void CreateControls();
    void ShowStored(const std::optional<Query>& query);

    QueryWindowSources m_sources;
    std::array<LineControls, kQueryLines> m_lines{};
    std::array<QComboBox*, kQueryLines - 1> m_relations{};
    Buttons m_buttons{};
    QLabel* m_resultLabel = nullptr;
    Grid m_result;
    GridView* m_view = nullptr;
    HeaderSort m_sort;
    StoredQueries m_stored;
};

}  // namespace quaymark
