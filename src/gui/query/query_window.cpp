/*
 * Edits a query of kQueryLines condition lines joined by relation boxes, runs it against the store
 * and keeps a history of stored queries. The index of each combo box is the matching Query enum
 * value: CurrentQuery reads the controls into a Query and ShowQuery writes one back. Run passes
 * the query and m_sort to RunQuery, which fills m_result, then remembers the query's text in
 * m_stored. The stored queries are read in the constructor and written back in done. m_sort is
 * shared by header clicks and Run, so a rerun keeps the last chosen order.
 */
#include "gui/query/query_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

#include "gui/common/busy_cursor.h"
#include "gui/common/code_page_text.h"
#include "gui/common/twips.h"
#include "gui/grid/grid_view.h"
#include "platform/settings.h"
#include "query/query_result.h"
#include "session/workspace.h"

namespace quaymark {

namespace {

constexpr int kWidthTwips = 11400;
constexpr int kHeightTwips = 7800;

// Entries are added in the given order, and their position is the enum value that CurrentQuery
// casts, so the order must match the matching enum.
QComboBox* NewChoiceBox(QWidget* owner, std::initializer_list<std::string_view> texts) {
    auto* box = new QComboBox(owner);
    for (const std::string_view text : texts) box->addItem(FromCodePage(text));
    return box;
}

// Value boxes can be edited freely, but typed text is never added to their lists.
QComboBox* NewValueBox(QWidget* owner) {
    auto* box = new QComboBox(owner);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(10);
    return box;
}

// The text is converted to the code page, the form in which the store's values and the Query hold
// it.
std::string ValueOf(const QComboBox* box) { return ToCodePage(box->currentText()); }

// A stored index that does not fit its selector leaves the selector alone.
void SetIndexIfFits(QComboBox* box, int index) {
    if (index >= 0 && index < box->count()) box->setCurrentIndex(index);
}

}  // namespace

QueryWindow::QueryWindow(QueryWindowSources sources, QWidget* parent)
    : QDialog(parent),
      m_sources(std::move(sources)),
      m_stored(StoredQueries::Read(m_sources.workspace.settings)) {
    setWindowTitle(QStringLiteral("Query"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetUpQueryResultGrid(m_result);
    CreateControls();
    // The size is fixed, converted from twips at the window's logical DPI.
    setFixedSize(TwipsToPixels(kWidthTwips, logicalDpiX()),
                 TwipsToPixels(kHeightTwips, logicalDpiY()));
    // ShowStored does nothing when there is no current stored query.
    ShowStored(m_stored.CurrentQuery());
}

QueryWindow::~QueryWindow() = default;

void QueryWindow::CreateControls() {
    auto* lines = new QGridLayout;
    int gridRow = 0;
    for (int j = 0; j < kQueryLines; ++j) {
        LineControls& line = m_lines[static_cast<std::size_t>(j)];
        line.field = new QComboBox(this);
        // The empty first entry stands for "no field", so the index of every later entry equals
        // its item number 1..kQueryItemCount.
        line.field->addItem(QString());
        for (int item = 1; item <= kQueryItemCount; ++item)
            line.field->addItem(FromCodePage(QueryItemName(item)), item);
        line.field->setMaxVisibleItems(20);
        line.op = NewChoiceBox(this, {"=", ">", "<", "<>", "Like"});
        line.value = NewValueBox(this);
        line.secondOp = NewChoiceBox(this, {"", ">", "<"});
        line.secondValue = NewValueBox(this);
        lines->addWidget(new QLabel(QStringLiteral("Query %1").arg(j + 1), this), gridRow, 0);
        lines->addWidget(line.field, gridRow, 1);
        lines->addWidget(line.op, gridRow, 2);
        lines->addWidget(line.value, gridRow, 3);
        lines->addWidget(line.secondOp, gridRow, 4);
        lines->addWidget(line.secondValue, gridRow, 5);
        ++gridRow;
        connect(line.field, &QComboBox::activated, this,
                [this, j](int index) { ChooseField(j, Line(j).field->itemData(index).toInt()); });
        connect(line.secondOp, &QComboBox::activated, this, [this, j](int index) {
            // Choosing the empty second operator also clears the second value.
            if (index == 0) Line(j).secondValue->setEditText(QString());
        });
        // A relation joins a line to the next one, so there is one fewer relation than lines, each
        // on its own grid row under its line.
        if (j + 1 < kQueryLines) {
            QComboBox*& relation = m_relations[static_cast<std::size_t>(j)];
            relation = NewChoiceBox(this, {"AND", "OR", "NOT"});
            relation->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            relation->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            lines->addWidget(relation, gridRow++, 1, Qt::AlignLeft);
        }
    }
    lines->setColumnStretch(1, 2);
    lines->setColumnStretch(3, 2);
    lines->setColumnStretch(5, 2);

    m_buttons.previous = new QPushButton(QStringLiteral("<"), this);
    m_buttons.next = new QPushButton(QStringLiteral(">"), this);
    m_buttons.previous->setToolTip(QStringLiteral("Previous stored query"));
    m_buttons.next->setToolTip(QStringLiteral("Next stored query"));
    m_buttons.clear = new QPushButton(QStringLiteral("C&lear"), this);
    m_buttons.run = new QPushButton(QStringLiteral("&Run"), this);
    m_buttons.transfer = new QPushButton(QStringLiteral("&Transfer to Main screen"), this);
    m_buttons.close = new QPushButton(QStringLiteral("&Close"), this);
    m_buttons.run->setDefault(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_buttons.previous, m_buttons.next}) {
        // Without autoDefault, Enter still goes to Run, the default button, rather than to the
        // history arrows.
        b->setAutoDefault(false);
        // The width fits the text "<<<" plus 12 pixels of margin.
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("<<<")) + 12);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    for (QPushButton* b : {m_buttons.clear, m_buttons.run, m_buttons.transfer, m_buttons.close})
        buttons->addWidget(b);

    m_resultLabel = new QLabel(this);
    m_view = new GridView(m_result, this);
    auto* column = new QVBoxLayout(this);
    column->addLayout(lines);
    column->addLayout(buttons);
    column->addWidget(m_resultLabel);
    column->addWidget(m_view, 1);

    connect(m_buttons.previous, &QPushButton::clicked, this, &QueryWindow::ShowPreviousStored);
    connect(m_buttons.next, &QPushButton::clicked, this, &QueryWindow::ShowNextStored);
    connect(m_buttons.clear, &QPushButton::clicked, this, &QueryWindow::Clear);
    connect(m_buttons.run, &QPushButton::clicked, this, &QueryWindow::Run);
    connect(m_buttons.transfer, &QPushButton::clicked, this, &QueryWindow::Transfer);
    connect(m_buttons.close, &QPushButton::clicked, this, &QueryWindow::reject);
    connect(m_view, &GridView::HeaderClicked, this, [this](int col) {
        // The header click re-sorts the shown result in place, and m_sort remembers the column for
        // the next Run.
        m_sort.Click(m_result, col);
        m_view->Sync();
    });
}

Query QueryWindow::CurrentQuery() const {
    Query query;
    for (int j = 0; j < kQueryLines; ++j) {
        const LineControls& c = Line(j);
        QueryLine& line = query.lines[static_cast<std::size_t>(j)];
        // An empty box reports index -1, which is read as item 0, the empty field.
        line.item = c.field->currentIndex() < 0 ? 0 : c.field->currentIndex();
        // max(…, 0) maps an unselected box to the first enum value instead of casting -1.
        line.op = static_cast<QueryOperator>(std::max(c.op->currentIndex(), 0));
        line.value = ValueOf(c.value);
        line.secondOp = static_cast<SecondOperator>(std::max(c.secondOp->currentIndex(), 0));
        line.secondValue = ValueOf(c.secondValue);
    }
    for (std::size_t r = 0; r < m_relations.size(); ++r)
        query.relations[r] =
            static_cast<QueryRelation>(std::max(m_relations[r]->currentIndex(), 0));
    return query;
}

void QueryWindow::ShowQuery(const Query& query) {
    for (int j = 0; j < kQueryLines; ++j) {
        const LineControls& c = Line(j);
        const QueryLine& line = query.lines[static_cast<std::size_t>(j)];
        // The field is changed only when it differs, because ChooseField empties both value boxes;
        // the values are then set from the query.
        if (c.field->currentIndex() != line.item) {
            SetIndexIfFits(c.field, line.item);
            // currentIndex() is used, so a stored item that did not fit reloads the values of the
            // field still shown.
            ChooseField(j, c.field->currentIndex());
        }
        SetIndexIfFits(c.op, static_cast<int>(line.op));
        c.value->setEditText(FromCodePage(line.value));
        SetIndexIfFits(c.secondOp, static_cast<int>(line.secondOp));
        c.secondValue->setEditText(FromCodePage(line.secondValue));
    }
    for (std::size_t r = 0; r < m_relations.size(); ++r)
        SetIndexIfFits(m_relations[r], static_cast<int>(query.relations[r]));
}

void QueryWindow::ChooseField(int j, int item) {
    const LineControls& c = Line(j);
    QStringList values;
    for (const std::string& value : QueryItemValues(m_sources.workspace.store, item))
        values.push_back(FromCodePage(value));
    for (QComboBox* box : {c.value, c.secondValue}) {
        box->clear();
        box->addItems(values);
        box->setEditText(QString());
    }
}

void QueryWindow::Run() {
    Query query = CurrentQuery();
    QueryTotals totals;
    {
        const BusyCursor busy;
        m_view->HoldSync(true);
        // The sort state goes into RunQuery, so new results come back in the last header order.
        totals = RunQuery(m_sources.workspace.store, query, m_sort, m_result);
        m_view->HoldSync(false);
        m_view->Sync();
    }
    ShowQuery(query);
    m_resultLabel->setText(FromCodePage(QueryResultLabel(totals)));
    // The history gets the stored-text form of the query that was just run.
    m_stored.Remember(StoredQueryText(query));
    m_sources.workspace.settings.CountUse("Query");
}

void QueryWindow::Transfer() {
    // The transfer function is optional, but the dialog closes with accept either way.
    if (m_sources.transfer) m_sources.transfer(QueryText(CurrentQuery()));
    accept();
}

void QueryWindow::Clear() {
    ShowQuery(Query{});
    // Only the fixed header rows are kept, so the result grid is emptied but still shows its
    // headings.
    m_result.SetRows(m_result.FixedRows());
    m_view->Sync();
}

void QueryWindow::ShowStored(const std::optional<Query>& query) {
    if (!query) return;
    // Clear runs first so that no old result stays beside the stored query now shown.
    Clear();
    ShowQuery(*query);
}

void QueryWindow::ShowNextStored() { ShowStored(m_stored.Next()); }

void QueryWindow::ShowPreviousStored() { ShowStored(m_stored.Previous()); }

void QueryWindow::done(int result) {
    // Writing before QDialog::done covers accept, reject and closing the window alike.
    m_stored.Write(m_sources.workspace.settings);
    QDialog::done(result);
}

}  // namespace quaymark
