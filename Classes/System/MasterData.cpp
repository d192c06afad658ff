#include "System/MasterData.h"

#include <optional>

#include "System/Format.h"
#include "System/Log.h"
#include "System/SQLiteHelper.h"
#include "System/TextUtils.h"

namespace {

constexpr int kColumnNameField = 1;

/// A table's name cannot be bound like a value, so it is quoted.
std::string quotedName(std::string name) {
    return '"' + replace(name, "\"", "\"\"") + '"';
}

std::optional<NameMap<Table>> readTables(const std::string& path) {
    SQLiteHelper database;
    if (!database.open(path)) return std::nullopt;

    NameMap<Table> tables;
    for (const std::string& name : database.execStringList(-1, "SELECT name FROM sqlite_master WHERE type='table';")) {
        const auto columns = database.execStringList(kColumnNameField, "SELECT * FROM pragma_table_info(?);", {name});
        database.execStringMap(tables[name], name, columns, sret("SELECT * FROM %s;", quotedName(name)));
    }
    // An empty file opens as a database without tables.
    if (database.hasFailed() || tables.empty()) return std::nullopt;
    return tables;
}

}  // namespace

MasterData* MasterData::getInstance() {
    static MasterData instance;
    return &instance;
}

bool MasterData::load(const std::string& path) {
    auto tables = readTables(path);
    if (!tables) {
        gameLog(sret("can't get db data %s", path));
        return false;
    }
    m_tables = std::move(*tables);
    return true;
}

void MasterData::reset() {
    m_tables.clear();
}

const Row& MasterData::getDataForKey(std::string_view table, int id) const {
    static const Row kNoRow;
    const Table& rows = getMapForKey(table);
    const auto found = rows.find(id);
    return found == rows.end() ? kNoRow : found->second;
}

int MasterData::getDataSizeForKey(std::string_view table) const {
    return static_cast<int>(getMapForKey(table).size());
}

const Table& MasterData::getMapForKey(std::string_view table) const {
    static const Table kNoTable;
    const auto found = m_tables.find(table);
    return found == m_tables.end() ? kNoTable : found->second;
}

int MasterData::strReplace(std::string& text, std::string_view search, std::string_view replacement) {
    if (search.empty()) return 0;
    int count = 0;
    for (auto at = text.find(search); at != std::string::npos; at = text.find(search, at + search.size())) ++count;
    replace(text, search, replacement);
    return count;
}

const Row& masterRow(std::string_view table, int id) {
    return MasterData::getInstance()->getDataForKey(table, idcheck(id));
}

int masterCount(std::string_view table) {
    return MasterData::getInstance()->getDataSizeForKey(table);
}

const Table& masterTable(std::string_view table) {
    return MasterData::getInstance()->getMapForKey(table);
}

int gameConstant(std::string_view column) {
    return convertInteger(masterRow("game", 0), column);
}
