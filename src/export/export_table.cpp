/*
 * Resolves a table cell by mapping its row to a container number and its column to an export
 * field, whose source the store then reads.
 */
#include "export/export_table.h"

#include "export/export_fields.h"

namespace quaymark {

std::string_view ExportTable::Cell(int row, int column) const {
    return store.Get(containers[row], ExportFields()[fields[column]].source);
}

std::vector<std::string_view> ExportTable::Captions() const {
    std::vector<std::string_view> captions;
    for (int field : fields) captions.push_back(ExportFields()[field].caption);
    return captions;
}

std::vector<int> AllContainers(const CargoStore& store) {
    std::vector<int> containers(store.ContainerCount());
    // Container numbers run from 1 to ContainerCount, so three containers give 1, 2, 3.
    for (int i = 0; i < store.ContainerCount(); ++i) containers[i] = i + 1;
    return containers;
}

}  // namespace quaymark
