/*
 * Loads an SQLite file into memory: readTables lists the table names and calls readTable for each,
 * and a failed statement anywhere gives up the whole result, so that no partial set is returned.
 */
#include "master/Tables.h"

namespace master {

std::optional<Table> readTable(engine::Database& database, const std::string& name) {
    // A table's name cannot be bound like a value, so the database quotes the name it knows.
    constexpr const char* kQuotedName =
        R"(SELECT printf('"%w"', name) FROM sqlite_master WHERE type = 'table' AND name = ?)";
    const auto quoted = database.run(kQuotedName, {name});
    if (!quoted) return std::nullopt;

    Table table;
    // A name that matches no table gives no row here, so the loop is skipped and the result is an
    // empty table, distinct from the nullopt of a failure.
    for (const auto& found : quoted->rows) {
        auto result = database.run("SELECT * FROM " + found.front());
        if (!result) return std::nullopt;
        const auto columns = Row::Columns::make(name, result->columns);
        for (auto& cells : result->rows) {
            Row row(columns, std::move(cells));
            // The id is taken first, since the row is moved away in the next statement.
            const int id = row.id();
            table.try_emplace(id, std::move(row));
        }
    }
    return table;
}

std::optional<Tables> readTables(const std::string& path) {
    engine::Database database;
    if (!database.open(path, engine::Database::Mode::ReadOnly)) return std::nullopt;
    const auto names = database.run("SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!names) return std::nullopt;

    Tables tables;
    for (const auto& found : names->rows) {
        auto table = readTable(database, found.front());
        if (!table) return std::nullopt;
        tables.insert_or_assign(found.front(), std::move(*table));
    }
    if (tables.empty()) return std::nullopt;
    return tables;
}

}  // namespace master
