#include "System/MasterRow.h"

#include "System/Format.h"
#include "engine/core/Fault.h"
#include "master/Cells.h"

Row::Row(std::shared_ptr<const Columns> columns, std::vector<std::string> texts) : m_columns(std::move(columns)) {
    m_cells.reserve(texts.size());
    for (std::string& text : texts) {
        const int integer = master::leadingInteger(text);
        m_cells.push_back({std::move(text), integer});
    }
}

bool Row::has(std::string_view column) const {
    return m_columns && m_columns->indexOf.contains(column);
}

int Row::id() const {
    return has("id") ? cell("id").integer : -1;
}

const Row::Cell& Row::cell(std::string_view column) const {
    static const Cell kEmpty;
    if (!m_columns) return kEmpty;

    const auto found = m_columns->indexOf.find(column);
    if (found != m_columns->indexOf.end() && found->second < m_cells.size()) return m_cells[found->second];
    engine::reportFault(sret("master.db: table \"%s\" has no column \"%s\"", m_columns->table, column));
    return kEmpty;
}

const std::string& convertString(const Row& row, std::string_view column) {
    return row.cell(column).text;
}

int convertInteger(const Row& row, std::string_view column) {
    return row.cell(column).integer;
}

float convertFloat(const Row& row, std::string_view column) {
    return master::leadingDecimal(row.cell(column).text);
}

std::vector<int> convertIntegerList(const Row& row, std::string_view column) {
    return master::splitIntegers(convertString(row, column));
}

std::vector<std::string> convertStringList(const Row& row, std::string_view column) {
    return master::splitCell(convertString(row, column));
}
