// One row of a master table, and the readers of its cells. Reading is cheap enough for every frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    };

    struct Cell {
        std::string text;
        int integer = 0;
    };

    /// The row that stands for an id the table lacks: every cell of it reads as empty.
    Row() = default;
    Row(std::shared_ptr<const Columns> columns, std::vector<std::string> texts);

    /// True when the table has no such row.
    bool empty() const { return !m_columns; }
    bool has(std::string_view column) const;

    /// The integer in "id", or -1 in a table without that column.
    int id() const;

    /// A column that the table lacks is a fault, and reads as empty.
    const Cell& cell(std::string_view column) const;

private:
    std::shared_ptr<const Columns> m_columns;
    std::vector<Cell> m_cells;
};

using Table = std::map<int, Row>;

const std::string& convertString(const Row& row, std::string_view column);
/// The integer that the cell starts with, or 0.
int convertInteger(const Row& row, std::string_view column);
float convertFloat(const Row& row, std::string_view column);

/// A comma list such as "3,12,40", without its empty pieces.
std::vector<int> convertIntegerList(const Row& row, std::string_view column);
std::vector<std::string> convertStringList(const Row& row, std::string_view column);
