// The master data that the scripts read: the same file that the players download, each table read when first asked
// for. The server keeps one and reads the file again when it changes, so a new bake counts with no restart.
#pragma once

#include <map>
#include <string>

#include "server/Sql.h"

namespace server {

class Master {
public:
    using Table = master::Table;

    explicit Master(std::string path) : m_path(std::move(path)) {}

    /// By the column "id"; empty if there is no such table.
    const Table& table(const std::string& name);
    const Row* find(const std::string& tableName, int id);
    /// Refuses the request when there is no such row.
    const Row& row(const std::string& tableName, int id);
    /// The game's constants.
    const Row& game() { return row("game", 0); }

private:
    std::string m_path;
    engine::Database m_database;
    std::map<std::string, Table> m_tables;
};

}  // namespace server
