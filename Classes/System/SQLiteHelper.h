// Read-only access to a downloaded SQLite database. Each "?" of a statement takes the next of its arguments.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "System/MasterRow.h"

struct sqlite3;
struct sqlite3_stmt;

class SQLiteHelper {
public:
    using Texts = std::vector<std::string>;

    SQLiteHelper() = default;
    ~SQLiteHelper() { close(); }
    SQLiteHelper(const SQLiteHelper&) = delete;
    SQLiteHelper& operator=(const SQLiteHelper&) = delete;

    /// `path` is relative to the writable path.
    bool open(const std::string& path);
    bool close();

    /// Whether any statement has failed since `open`.
    bool hasFailed() const { return m_failed; }

    /// The cells of one column (or of all, for -1), row by row. NULL cells are skipped.
    Texts execStringList(int column, const std::string& statement, const Texts& arguments = {});

    /// Adds the result's rows to `target`. Of two rows with one id the first stays.
    void execStringMap(Table& target, const std::string& tableName, const Texts& columns, const std::string& statement,
                       const Texts& arguments = {});

    void exec(const std::string& statement);
    /// The first cell of the result, or the empty text.
    std::string execString(const std::string& statement);

private:
    void run(const std::string& statement, const Texts& arguments, const std::function<void(sqlite3_stmt*)>& onRow);

    sqlite3* m_database = nullptr;
    bool m_failed = false;
};
