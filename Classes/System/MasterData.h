// The master database in memory: the game's content as tables of rows, loaded at every login.
// A reference to a row or a cell holds until the next load.
#pragma once

#include <string>
#include <string_view>

#include "System/MasterRow.h"
#include "master/Tables.h"

class MasterData {
public:
    static MasterData* getInstance();

    /// Replaces every table by those of the database at `path`, relative to the writable path.
    /// When it cannot be read whole, the result is false and the tables keep what they held.
    bool load(const std::string& path);
    void reset();

    /// A table or row that does not exist reads as empty.
    const Row& getDataForKey(std::string_view table, int id) const;
    int getDataSizeForKey(std::string_view table) const;
    const Table& getMapForKey(std::string_view table) const;

    /// Replaces every occurrence and returns how many there were.
    static int strReplace(std::string& text, std::string_view search, std::string_view replacement);

private:
    master::Tables m_tables;
};

constexpr int idcheck(int id) {
    return id;
}

/// `convertString(masterRow("chara", id), "name")`
const Row& masterRow(std::string_view table, int id);
/// Tables that are walked by index have the ids 0 to count - 1.
int masterCount(std::string_view table);
/// `for (const auto& [id, row] : masterTable("goods"))`, in the order of the ids.
const Table& masterTable(std::string_view table);

/// One of the global constants in row 0 of "game".
int gameConstant(std::string_view column);
