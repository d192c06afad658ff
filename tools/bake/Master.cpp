/*
 * Turns the CSV files beneath the master folder into tables of an in-memory SQLite database, whose
 * serialized image is the job's one output. masterJob reads and hashes the texts at once, so that
 * the fingerprint is known without running the job, and hands them to `make`. Parsing waits until
 * `make` runs, so a fault in a table shows only then.
 */
#include "tools/bake/Master.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace bake {
namespace {

// A cursor over the text: whatever is taken leaves the front of `m_rest`, and line ends go through
// takeLineEnd so that `m_line` stays right. It holds a view of the text and a reference to the
// source name, so both must outlive it.
class CsvReader {
public:
    CsvReader(std::string_view text, const std::string& source) : m_rest(text), m_source(source) {
        // A UTF-8 byte order mark would otherwise become part of the first column's name.
        take("\xEF\xBB\xBF");
    }

    // The next record, or none at the end of the text.
    std::vector<std::string> record() {
        // With blank lines skipped here, a record without cells can only mean the end of the text.
        while (takeLineEnd()) {
        }
        // A quoted cell may run over several lines, so errors name the line where the record
        // begins.
        m_recordLine = m_line;
        std::vector<std::string> cells;
        if (m_rest.empty()) {
            return cells;
        }
        do {
            // A comma is always followed by another cell, even an empty one: "a,b," gives three
            // cells.
            cells.push_back(take("\"") ? quotedCell() : plainCell());
        } while (take(","));
        // Stops at text after a closing quote, as in "a"b, and at a carriage return without a line
        // feed.
        if (!takeLineEnd() && !m_rest.empty()) {
            fail(fmt::format("stray text at the end of cell {}", cells.size()));
        }
        return cells;
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw Error(fmt::format("{}:{}: {}", m_source, m_recordLine, what));
    }

private:
    bool take(std::string_view token) {
        const bool found = m_rest.starts_with(token);
        m_rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    bool takeLineEnd() {
        const bool found = take("\n") || take("\r\n");
        m_line += found;
        return found;
    }

    // Needs text left, which both callers check. A line end of either form comes back as one line
    // feed. A backslash followed by n gives the same, but does not advance the line count.
    char takeCharacter() {
        if (takeLineEnd() || take("\\n")) {
            return '\n';
        }
        const char character = m_rest.front();
        m_rest.remove_prefix(1);
        return character;
    }

    // A quote that is not the cell's first character is kept as it stands.
    std::string plainCell() {
        std::string cell;
        while (!m_rest.empty() && m_rest.front() != ',' && m_rest.front() != '\r' && m_rest.front() != '\n') {
            cell += takeCharacter();
        }
        return cell;
    }

    std::string quotedCell() {
        std::string cell;
        while (!m_rest.empty()) {
            // The doubled quote must be tried first, or its first half would close the cell. After
            // the opening quote, a""b" gives a"b.
            if (take("\"\"")) {
                cell += '"';
            } else if (take("\"")) {
                return cell;
            } else {
                cell += takeCharacter();
            }
        }
        fail("a quoted cell is never closed");
    }

    std::string_view m_rest;
    const std::string& m_source;
    int m_line = 1;
    int m_recordLine = 1;
};

// Quoting allows names that are SQL keywords or hold spaces, and %w doubles the quotes inside a
// name.
std::string quoted(const std::string& identifier) {
    const std::unique_ptr<char, decltype(&sqlite3_free)> text(sqlite3_mprintf("\"%w\"", identifier.c_str()),
                                                              sqlite3_free);
    return text.get();
}

void addTable(sqlite3* database, const std::string& name, const Table& table) {
    const auto check = [&](bool succeeded) {
        if (!succeeded) {
            throw Error(fmt::format("master/{}.csv: {}", name, sqlite3_errmsg(database)));
        }
    };
    std::vector<std::string> columns;
    for (const std::string& column : table.columns) {
        columns.push_back(quoted(column) + " TEXT");
    }
    const std::string create = fmt::format("CREATE TABLE {} ({})", quoted(name), fmt::join(columns, ","));
    check(sqlite3_exec(database, create.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK);

    const std::vector<char> marks(columns.size(), '?');
    const std::string insert = fmt::format("INSERT INTO {} VALUES ({})", quoted(name), fmt::join(marks, ","));
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database, insert.c_str(), -1, &statement, nullptr) == SQLITE_OK);
    // Finalizes the statement on every way out, since sqlite3_close refuses to close a database
    // that still has one.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    for (const auto& row : table.rows) {
        int index = 0;
        for (const std::string& cell : row) {
            // SQLITE_STATIC makes SQLite use the cell's own memory, so the row must stay unchanged
            // until the step is done.
            sqlite3_bind_text(statement, ++index, cell.c_str(), -1, SQLITE_STATIC);
        }
        check(sqlite3_step(statement) == SQLITE_DONE);
        // The next row overwrites every binding, as parseCsv lets through only rows with one cell
        // per column.
        sqlite3_reset(statement);
    }
}

std::string buildDatabase(const std::map<std::string, std::string>& csvByTable) {
    sqlite3* database = nullptr;
    sqlite3_open(":memory:", &database);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> owner(database, sqlite3_close);
    for (const auto& [name, csv] : csvByTable) {
        addTable(database, name, parseCsv(csv, "master/" + name + ".csv"));
    }
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(sqlite3_serialize(database, "main", &size, 0),
                                                                        sqlite3_free);
    return bytes ? std::string(bytes.get(), bytes.get() + size) : std::string();
}

}  // namespace

Table parseCsv(std::string_view text, const std::string& source) {
    CsvReader reader(text, source);
    Table table{.columns = reader.record()};
    if (table.columns.empty()) {
        reader.fail("there is no header row");
    }
    std::set<std::string> columns;
    for (const std::string& column : table.columns) {
        if (column.empty() || !columns.insert(column).second) {
            reader.fail(fmt::format("the column name \"{}\" is empty or repeated", column));
        }
    }

    // Without an "id" column this equals the number of columns, and the test for repeated ids
    // below never applies.
    const size_t idColumn = std::ranges::find(table.columns, "id") - table.columns.begin();
    std::set<std::string> ids;
    for (auto row = reader.record(); !row.empty(); row = reader.record()) {
        if (row.size() != table.columns.size()) {
            reader.fail(fmt::format("{} cells under {} columns", row.size(), table.columns.size()));
        }
        // Ids are compared as text, so 1 and 01 are different.
        if (idColumn < row.size() && !ids.insert(row[idColumn]).second) {
            reader.fail(fmt::format("the id {} is repeated", row[idColumn]));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

Job masterJob(const std::string& contentFolder) {
    constexpr std::string_view kSuffix = ".csv";
    std::map<std::string, std::string> csvByTable;
    std::string everything;
    for (const std::string& file : listFiles(contentFolder + "/master", kSuffix)) {
        std::string csv = readFile(contentFolder + "/master/" + file);
        // The name is hashed too, so renaming a file changes the fingerprint.
        everything += file + sha256(csv);
        // "units.csv" becomes the table "units", and a file in a subfolder keeps its path:
        // "shop/items".
        csvByTable[file.substr(0, file.size() - kSuffix.size())] = std::move(csv);
    }
    return {.source = "master",
            .names = {"master.db"},
            .fingerprint = sha256(everything),
            .make = [csvByTable = std::move(csvByTable)] { return std::vector{buildDatabase(csvByTable)}; }};
}

}  // namespace bake
