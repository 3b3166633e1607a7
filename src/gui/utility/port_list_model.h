#pragma once

#include <QAbstractListModel>
#include <QString>

#include <vector>

namespace quaymark {

class ReferenceData;

enum class PortListKind { Codes, Names };

// The sorted list of the "Ports Id" dialog: every port code or every port
// name, each row keeping its PortTable entry number. Rows are ordered with
// letters compared without regard to case, so that a typed beginning is
// found by halving even in a table of every UN/LOCODE location.
class PortListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    static constexpr int kEntryRole = Qt::UserRole;

    explicit PortListModel(QObject* parent = nullptr);

    void Fill(const ReferenceData& reference, PortListKind kind);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int EntryAt(int row) const { return m_rows[static_cast<std::size_t>(row)].entry; }
    // First row whose text begins with prefix, letters compared without regard
    // to case; -1 when none does.
    int FindPrefix(const QString& prefix) const;

  private:
    struct Row {
        QString text;
        QString key;  // text case-folded: the sort and search key
        int entry;
    };

    std::vector<Row> m_rows;
};

}  // namespace quaymark
