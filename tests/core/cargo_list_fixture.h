#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid.h"
#include "store/cargo_store.h"

namespace quaymark::test {

struct FieldText {
    int field;
    std::string_view text;
};

// A container with these fields and dangerous-goods fields; all others empty.
inline int AddCargo(CargoStore& store, std::initializer_list<FieldText> fields,
                    std::initializer_list<FieldText> dgFields = {}) {
    const int number = store.OpenContainer();
    for (const FieldText& f : fields) store.SetField(number, f.field, f.text);
    for (const FieldText& f : dgFields) store.SetDgField(number, f.field, f.text);
    return number;
}

// The texts of one column of a list's body rows, top to bottom.
inline std::vector<std::string> ListColumn(const Grid& grid, int col) {
    std::vector<std::string> texts;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row)
        texts.push_back(grid.TextMatrix(row, col));
    return texts;
}

inline std::vector<std::string> ListRow(const Grid& grid, int row) {
    std::vector<std::string> texts;
    for (int col = 0; col < grid.Cols(); ++col) texts.push_back(grid.TextMatrix(row, col));
    return texts;
}

inline std::vector<int> ListWidths(const Grid& grid) {
    std::vector<int> widths;
    for (int col = 0; col < grid.Cols(); ++col) widths.push_back(grid.ColWidth(col));
    return widths;
}

}  // namespace quaymark::test
