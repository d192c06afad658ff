/*
 * Holds the master tables in one shared instance and looks up rows by table name and id. A failed
 * lookup returns a reference to a shared empty object, so callers can chain reads without null
 * checks. The free functions at the end are shortcuts to that instance.
 */
#include "System/MasterData.h"

#include "System/Format.h"
#include "System/Log.h"
#include "System/TextUtils.h"
#include "core/FileSearch.h"
#include "master/Tables.h"

MasterData* MasterData::getInstance() {
    static MasterData instance;
    return &instance;
}

bool MasterData::load(const std::string& path) {
    auto tables = master::readTables(engine::FileSearch::instance().writablePath() + path);
    if (!tables) {
        gameLog(sret("can't get db data %s", path));
        return false;
    }
    // The old tables are replaced only here, after the new ones have been read.
    m_tables = std::move(*tables);
    return true;
}

// References to rows and cells of the tables end here too, just as at a load.
void MasterData::reset() {
    m_tables.clear();
}

const Row& MasterData::getDataForKey(std::string_view table, int id) const {
    // Static, because the returned reference must outlive the call.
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
    // An empty search text would match at the same place for ever in the loop below.
    if (search.empty()) return 0;
    int count = 0;
    // Counts before the text changes, without overlaps: "aa" occurs twice in "aaaa".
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
