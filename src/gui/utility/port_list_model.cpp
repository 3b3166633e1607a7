/*
 * A list model of port codes or port names, sorted by a case-folded key so a typed beginning can
 * be found by binary search. Fill rebuilds every row inside a model reset. data returns the text
 * for display and the port table entry number for kEntryRole.
 */
#include "gui/utility/port_list_model.h"

#include <algorithm>

#include "gui/common/code_page_text.h"
#include "store/reference_data.h"

namespace quaymark {

PortListModel::PortListModel(QObject* parent) : QAbstractListModel(parent) {}

void PortListModel::Fill(const ReferenceData& reference, PortListKind kind) {
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(static_cast<std::size_t>(reference.PortCount()));
    // Port entries are numbered from 1 up to and including PortCount.
    for (int entry = 1; entry <= reference.PortCount(); ++entry) {
        const PortEntry& port = reference.Port(entry);
        QString text = FromCodePage(kind == PortListKind::Codes ? port.code : port.name);
        QString key = text.toCaseFolded();
        m_rows.push_back({std::move(text), std::move(key), entry});
    }
    // Ties are broken by exact text and then by entry number, so the order is fixed. For example,
    // "ADEN" sorts before "Aden" because capitals have lower code units.
    std::sort(m_rows.begin(), m_rows.end(), [](const Row& a, const Row& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.text != b.text) return a.text < b.text;
        return a.entry < b.entry;
    });
    endResetModel();
}

int PortListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: any valid parent has no child rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant PortListModel::data(const QModelIndex& index, int role) const {
    // Invalid or out-of-range indexes give an empty QVariant.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) return row.text;
    if (role == kEntryRole) return row.entry;
    return {};
}

int PortListModel::FindPrefix(const QString& prefix) const {
    const QString key = prefix.toCaseFolded();
    // Rows beginning with key follow one another from its lower bound on.
    auto it = std::lower_bound(m_rows.begin(), m_rows.end(), key,
                               [](const Row& row, const QString& k) { return row.key < k; });
    // If the first key not less than the prefix does not start with it, no key does. Example: with
    // keys "aa", "ab" and "b", the prefix "ab" gives row 1. An empty prefix gives row 0 when there
    // are any rows.
    if (it == m_rows.end() || !it->key.startsWith(key)) return -1;
    return static_cast<int>(it - m_rows.begin());
}

}  // namespace quaymark
