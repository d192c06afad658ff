/*
 * Builds rows whose cells hold both the text and its integer, and looks cells up by column name.
 * The typed readers all go through find(), which gives null for an absent column; they turn that
 * into an empty text or 0, and id() into -1. The column index is shared between the rows of a
 * table, so a row carries just its own cells.
 */
#include "master/Row.h"

#include "master/Cells.h"
#include "master/Dates.h"

namespace master {

namespace {

// text() and table() return references to this text, so it has to outlive the call.
const Row::Cell kEmptyCell;

}  // namespace

std::shared_ptr<const Row::Columns> Row::Columns::make(std::string table, const std::vector<std::string>& names) {
    auto columns = std::make_shared<Columns>(Columns{.table = std::move(table)});
    for (std::size_t i = 0; i < names.size(); ++i) columns->indexOf[names[i]] = i;
    return columns;
}

Row::Row(std::shared_ptr<const Columns> columns, std::vector<std::string> texts) : m_columns(std::move(columns)) {
    m_cells.reserve(texts.size());
    for (std::string& text : texts) {
        // Read before the move below, which takes the text away.
        const int integer = leadingInteger(text);
        m_cells.push_back({std::move(text), integer});
    }
}

const std::string& Row::table() const {
    return m_columns ? m_columns->table : kEmptyCell.text;
}

int Row::id() const {
    const Cell* cell = find("id");
    return cell ? cell->integer : -1;
}

const Row::Cell* Row::find(std::string_view column) const {
    if (!m_columns) return nullptr;
    const auto found = m_columns->indexOf.find(column);
    // A row made with fewer texts than there are columns lacks the last ones.
    return found != m_columns->indexOf.end() && found->second < m_cells.size() ? &m_cells[found->second] : nullptr;
}

const std::string& Row::text(std::string_view column) const {
    const Cell* cell = find(column);
    return (cell ? *cell : kEmptyCell).text;
}

int Row::integer(std::string_view column) const {
    const Cell* cell = find(column);
    return cell ? cell->integer : 0;
}

std::int64_t Row::integer64(std::string_view column) const {
    // Parsed anew from the text, because the integer kept in the cell is clamped to int.
    return leadingInteger64(text(column));
}

float Row::decimal(std::string_view column) const {
    return leadingDecimal(text(column));
}

std::vector<int> Row::integers(std::string_view column) const {
    return splitIntegers(text(column));
}

std::vector<std::string> Row::texts(std::string_view column) const {
    return splitCell(text(column));
}

std::int64_t Row::time(std::string_view column) const {
    return readDate(text(column));
}

}  // namespace master
