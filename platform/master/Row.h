// A row of a master table, or of any query: texts by column name, each cell's integer read once, when the row is made,
// so that reading a cell is cheap enough for every frame.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace master {

/// A map from names that can be searched without making a std::string.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};
template <class Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

class Row {
public:
    /// What the rows of one table share.
    struct Columns {
        std::string table;
        NameMap<std::size_t> indexOf;

        static std::shared_ptr<const Columns> make(std::string table, const std::vector<std::string>& names);
    };

    struct Cell {
        std::string text;
        int integer = 0;
    };

    /// The row that stands for an id the table lacks: every cell of it reads as empty.
    Row() = default;
    /// One text for each column, in the order of the columns.
    Row(std::shared_ptr<const Columns> columns, std::vector<std::string> texts);

    /// True when the table has no such row.
    bool empty() const { return !m_columns; }
    bool has(std::string_view column) const { return find(column) != nullptr; }
    /// Empty for the row that stands for a missing one.
    const std::string& table() const;

    /// The integer in "id", or -1 in a table without that column.
    int id() const;

    /// Null when the row lacks the column.
    const Cell* find(std::string_view column) const;

    /// A column that the row lacks reads as empty, or 0.
    const std::string& text(std::string_view column) const;
    int integer(std::string_view column) const;
    std::int64_t integer64(std::string_view column) const;
    float decimal(std::string_view column) const;
    /// A cell such as "3,0,12".
    std::vector<int> integers(std::string_view column) const;
    std::vector<std::string> texts(std::string_view column) const;
    /// A cell such as "2037/01/01 0:00:00", read by readDate.
    std::int64_t time(std::string_view column) const;

private:
    std::shared_ptr<const Columns> m_columns;
    std::vector<Cell> m_cells;
};

/// By the integer in "id"; a table without that column keeps one row, under -1.
using Table = std::map<int, Row>;

}  // namespace master
