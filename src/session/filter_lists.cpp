#include "session/filter_lists.h"

#include "grid/grid_sort.h"

#include <algorithm>

namespace quaymark {

std::vector<std::string> DropListOrder(std::vector<std::string> list) {
    std::stable_sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
        return CompareNoCase(a, b) < 0;
    });
    return list;
}

namespace {

// The distinct values of one column and, per row, which of them it holds: an
// open-addressing table, as a node-based map would spend most of the build
// chasing pointers.
class DistinctValues {
  public:
    void Reset(std::size_t rows) {
        std::size_t size = 16;
        while (size < rows * 2) size *= 2;
        m_slots.assign(size, 0);
        m_values.clear();
    }

    std::uint32_t Add(std::string_view value) {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t slot = Hash(value) & mask;; slot = (slot + 1) & mask) {
            const std::uint32_t stored = m_slots[slot];
            if (stored == 0) {
                m_values.push_back(value);
                m_slots[slot] = static_cast<std::uint32_t>(m_values.size());
                return static_cast<std::uint32_t>(m_values.size()) - 1;
            }
            if (m_values[stored - 1] == value) return stored - 1;
        }
    }

    const std::vector<std::string_view>& Values() const { return m_values; }

  private:
    static std::size_t Hash(std::string_view value) {
        std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
        for (const char c : value) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }

    std::vector<std::uint32_t> m_slots;  // value number + 1; 0 for a free slot
    std::vector<std::string_view> m_values;
};

// The first eight bytes, big end first and zero-padded: ordered as the texts
// are, except that texts equal in them are not yet told apart.
std::uint64_t Prefix(std::string_view text) {
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 8; ++i)
        key = key << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return key;
}

}  // namespace

FilterListBuild BuildFilterListsOf(const Grid& grid) {
    FilterListBuild build;
    const int first = grid.FixedRows();
    if (grid.Rows() <= first) return build;
    const std::size_t n = static_cast<std::size_t>(grid.Rows() - first);

    // order: positions of the body rows, as the grid holds them after each sort.
    std::vector<std::uint32_t> order(n);
    for (std::uint32_t i = 0; i < n; ++i) order[i] = i;
    std::vector<std::uint32_t> next(n);
    std::vector<std::uint32_t> ids(n);  // per position: its distinct value
    DistinctValues distinctValues;
    std::string foldedText;
    std::vector<std::string_view> folded;  // per distinct value, letters folded
    std::vector<std::uint32_t> byFold;
    std::vector<std::uint64_t> prefix;
    std::vector<std::uint32_t> rank;  // per distinct value: 0 for the greatest
    std::vector<std::uint32_t> start;

    for (int column = 0; column < kContainerGridCols; ++column) {
        distinctValues.Reset(n);
        // Down the grid's rows, whose texts lie in row order: the reads run ahead
        // of the cache instead of jumping between container records.
        for (std::size_t p = 0; p < n; ++p)
            ids[p] = distinctValues.Add(grid.TextView(first + static_cast<int>(p), column));
        const std::vector<std::string_view>& values = distinctValues.Values();
        const std::size_t distinct = values.size();

        // Folded once, so the sort compares plain bytes.
        foldedText.clear();
        for (const std::string_view value : values)
            for (const char c : value)
                foldedText += static_cast<char>(FoldCase(static_cast<unsigned char>(c)));
        folded.resize(distinct);
        for (std::size_t v = 0, offset = 0; v < distinct; offset += values[v].size(), ++v)
            folded[v] = std::string_view(foldedText).substr(offset, values[v].size());

        // Values equal but for case share a rank, so the stable sort keeps
        // them in the order the previous sort left them. The first eight
        // folded bytes as a number settle most comparisons of the sort.
        byFold.resize(distinct);
        prefix.resize(distinct);
        for (std::uint32_t v = 0; v < distinct; ++v) {
            byFold[v] = v;
            prefix[v] = Prefix(folded[v]);
        }
        std::sort(byFold.begin(), byFold.end(), [&](std::uint32_t a, std::uint32_t b) {
            if (prefix[a] != prefix[b]) return prefix[b] < prefix[a];
            return folded[b] < folded[a];
        });
        rank.assign(distinct, 0);
        std::uint32_t ranks = 0;
        for (std::size_t k = 0; k < distinct; ++k) {
            if (k > 0 && folded[byFold[k - 1]] != folded[byFold[k]]) ++ranks;
            rank[byFold[k]] = ranks;
        }
        ++ranks;

        start.assign(ranks + 1, 0);
        for (std::size_t p = 0; p < n; ++p) ++start[rank[ids[p]] + 1];
        for (std::uint32_t r = 0; r < ranks; ++r) start[r + 1] += start[r];
        for (const std::uint32_t p : order) next[start[rank[ids[p]]]++] = p;
        order.swap(next);

        std::vector<std::string>& list = build.lists[column];
        if (values[ids[order.front()]].empty()) continue;
        list.emplace_back(kAllFilter);
        if (column == FieldClass) list.emplace_back(kClassFilter);
        if (column == FieldSetting) list.emplace_back(kLiveFilter);
        std::uint32_t previous = static_cast<std::uint32_t>(distinct);
        for (const std::uint32_t p : order) {
            const std::uint32_t id = ids[p];
            if (values[id].empty()) break;
            if (id != previous) list.emplace_back(values[id]);
            previous = id;
        }
    }

    build.rows.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        build.rows[i] = grid.RowData(first + static_cast<int>(order[i]));
    return build;
}

}  // namespace quaymark
