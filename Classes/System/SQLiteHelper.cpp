/*
 * Runs SQL statements on a database file opened read-only. Every query goes through run, which
 * prepares, binds, steps and finalizes, and hands each row to a callback that collects what its
 * caller wants. Errors don't stop the caller: they set m_failed, which stays set until the next
 * open, so rows gathered before an error are still returned.
 */
#include "System/SQLiteHelper.h"

#include <sqlite3.h>

#include <memory>
#include <utility>

#include "System/Format.h"
#include "System/Log.h"
#include "engine/files/FileSearch.h"

namespace {

std::string cellText(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    // SQLite gives a null pointer for a NULL cell, and a string can't be built from that.
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

bool SQLiteHelper::open(const std::string& path) {
    close();
    const std::string fullPath = engine::FileSearch::instance().writablePath() + path;
    m_failed = sqlite3_open_v2(fullPath.c_str(), &m_database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK;
    // SQLite usually hands out a handle even when opening fails, and it has to be closed too.
    if (m_failed) close();
    return !m_failed;
}

bool SQLiteHelper::close() {
    // The member is null afterwards, and closing a null handle does nothing and succeeds, so close
    // may be called repeatedly.
    return sqlite3_close(std::exchange(m_database, nullptr)) == SQLITE_OK;
}

void SQLiteHelper::run(const std::string& statement, const Texts& arguments,
                       const std::function<void(sqlite3_stmt*)>& onRow) {
    gameLog(statement);
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(m_database, statement.c_str(), -1, &prepared, nullptr);
    // Finalizes the statement on every way out, even when onRow throws.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(prepared, sqlite3_finalize);

    for (int i = 0; i < std::ssize(arguments) && result == SQLITE_OK; ++i) {
        // SQLite numbers parameters from 1. SQLITE_STATIC makes it keep the pointer without
        // copying, which holds because `arguments` outlives the statement. One argument too many
        // is an error and ends the loop.
        result = sqlite3_bind_text(prepared, i + 1, arguments[i].c_str(), -1, SQLITE_STATIC);
    }
    if (result == SQLITE_OK) {
        while ((result = sqlite3_step(prepared)) == SQLITE_ROW) onRow(prepared);
    }
    // A statement that ran to its end leaves SQLITE_DONE; errors from preparing, binding and
    // stepping all arrive here.
    if (result != SQLITE_DONE) {
        m_failed = true;
        gameLog(sret("sqlite error: %s", sqlite3_errstr(result)));
    }
}

SQLiteHelper::Texts SQLiteHelper::execStringList(int column, const std::string& statement, const Texts& arguments) {
    Texts cells;
    run(statement, arguments, [&](sqlite3_stmt* row) {
        for (int i = 0; i < sqlite3_column_count(row); ++i) {
            const bool wanted = column == -1 || column == i;
            if (wanted && sqlite3_column_type(row, i) != SQLITE_NULL) cells.push_back(cellText(row, i));
        }
    });
    return cells;
}

void SQLiteHelper::execStringMap(Table& target, const std::string& tableName, const Texts& columns,
                                 const std::string& statement, const Texts& arguments) {
    // One column index is shared by all rows of this result.
    const auto shared = std::make_shared<Row::Columns>(Row::Columns{.table = tableName});
    for (std::size_t i = 0; i < columns.size(); ++i) shared->indexOf[columns[i]] = i;

    run(statement, arguments, [&](sqlite3_stmt* result) {
        Texts cells(columns.size());
        // Cells are matched by position, so the statement must select its columns in the order of
        // `columns`. Missing ones stay empty and surplus ones are ignored.
        for (int i = 0; i < std::ssize(cells) && i < sqlite3_column_count(result); ++i) cells[i] = cellText(result, i);
        Row row(shared, std::move(cells));
        // Read before the call, because the row is moved from there.
        const int id = row.id();
        target.try_emplace(id, std::move(row));
    });
}

void SQLiteHelper::exec(const std::string& statement) {
    run(statement, {}, [](sqlite3_stmt*) {});
}

std::string SQLiteHelper::execString(const std::string& statement) {
    Texts firstCells;
    run(statement, {}, [&](sqlite3_stmt* row) { firstCells.push_back(cellText(row, 0)); });
    return firstCells.empty() ? "" : firstCells.front();
}
