#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "grid/grid.h"
#include "grid/header_sort.h"

namespace quaymark {

// What the list window shows as its caption and what every printed page of
// the list carries as its title (the hidden label lblHeader).
struct ListTitles {
    std::string caption;
    std::string printTitle;
};

// Widths in twips of columns 0-7, alike in the container, IMDG, reefer and
// break bulk lists.
inline constexpr std::array<int, 8> kCargoListLeadingWidths = {540, 825, 1320, 555,
                                                               720, 720, 675,  675};

// Keeps a grid's redrawing off while it is filled, so its view hears of the
// fill once.
class RedrawPaused {
  public:
    explicit RedrawPaused(Grid& grid) : m_grid(grid), m_redraw(grid.Redraw()) {
        grid.SetRedraw(false);
    }
    ~RedrawPaused() { m_grid.SetRedraw(m_redraw); }
    RedrawPaused(const RedrawPaused&) = delete;
    RedrawPaused& operator=(const RedrawPaused&) = delete;

  private:
    Grid& m_grid;
    bool m_redraw;
};

// Empties the grid down to one header row made from format (no fixed
// columns, no cell formats left) and gives its columns these widths.
void SetUpListGrid(Grid& grid, std::string_view format, std::span<const int> widths);
// The same with the leading widths of the cargo lists followed by further.
void SetUpCargoListGrid(Grid& grid, std::string_view format, std::span<const int> further);

// Appends one row of cells, joined by TAB as AddItem takes them, with the
// container number as its row data.
void AddListRow(Grid& grid, int container, std::initializer_list<std::string_view> cells);

// A weight text in kilograms shown in tonnes, "###0.0".
std::string TonnesText(std::string_view kilograms);

int ListRowCount(const Grid& grid);
// The header text of the column the list is sorted by.
std::string_view SortColumnHeader(const Grid& grid, const HeaderSort& sort);

}  // namespace quaymark
