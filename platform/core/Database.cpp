#include "core/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// The file must exist beforehand, as `open` passes no SQLITE_OPEN_CREATE. An existing one loses
// its rights for group and others: 0644 becomes 0600.
void createPrivateFile(const std::string& path) {
    // O_EXCL: closing any descriptor of an existing database would drop this process's locks on it.
    const int file = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0) ::close(file);
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) ::chmod(path.c_str(), status.st_mode & S_IRWXU);
}

int bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC makes SQLite keep only the pointer, so the value must live until `run`
        // clears the bindings.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
}

std::vector<std::string> readRow(sqlite3_stmt* statement) {
    std::vector<std::string> row(sqlite3_column_count(statement));
    for (int i = 0; i < std::ssize(row); ++i) {
        // The text is fetched first, since this call may convert the cell and so change the length
        // reported next.
        if (const auto* text = sqlite3_column_text(statement, i)) {
            row[i].assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, i));
        }
    }
    return row;
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}
void Database::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// The empty exclusive transaction makes a lock held elsewhere show here rather than at the first
// real write: a Private database fails at once, a Shared one waits up to 30 seconds. In Private
// mode the lock is then kept until `close`.
bool Database::open(const std::string& path, Mode mode) {
    close();
    const bool writes = mode != Mode::ReadOnly;
    if (writes) createPrivateFile(path);

    sqlite3* connection = nullptr;
    const int flags = writes ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
    bool opened = sqlite3_open_v2(path.c_str(), &connection, flags, nullptr) == SQLITE_OK;
    // SQLite may hand back a connection even when opening fails; it holds the error and must be
    // closed.
    m_connection.reset(connection);
    if (!opened) {
        noteError();
    } else if (writes) {
        // With a write-ahead log a commit does not wait for the disk, yet is still all or nothing.
        opened = run(mode == Mode::Private ? "PRAGMA locking_mode = EXCLUSIVE" : "PRAGMA busy_timeout = 30000") &&
                 run("PRAGMA synchronous = NORMAL") && run("PRAGMA journal_mode = WAL") && run("BEGIN EXCLUSIVE") &&
                 run("COMMIT");
    }
    if (!opened) close();
    return opened;
}

void Database::close() {
    // Statements go before the connection they belong to.
    m_statements.clear();
    m_connection.reset();
}

std::optional<Database::Result> Database::run(const std::string& statement, const std::vector<Value>& values) {
    sqlite3_stmt* prepared = prepare(statement);
    int status = prepared ? SQLITE_OK : SQLITE_ERROR;
    for (int i = 0; status == SQLITE_OK && i < std::ssize(values); ++i) status = bind(prepared, i + 1, values[i]);

    Result result;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) result.rows.push_back(readRow(prepared));
        for (int i = 0; i < sqlite3_column_count(prepared); ++i) {
            result.columns.emplace_back(sqlite3_column_name(prepared, i));
        }
    }
    // Noted before the reset, since later calls may replace SQLite's error.
    if (status != SQLITE_DONE) noteError();
    if (prepared) {
        sqlite3_reset(prepared);
        sqlite3_clear_bindings(prepared);
    }
    if (status != SQLITE_DONE) return std::nullopt;
    return result;
}

sqlite3_stmt* Database::prepare(const std::string& statement) {
    if (!m_connection) return nullptr;
    // A failed preparation leaves a null entry, which the next call tries again.
    auto& cached = m_statements[statement];
    if (!cached) {
        sqlite3_stmt* prepared = nullptr;
        sqlite3_prepare_v2(m_connection.get(), statement.c_str(), -1, &prepared, nullptr);
        cached.reset(prepared);
    }
    return cached.get();
}

void Database::noteError() {
    if (!m_connection) {
        m_error = "the database is not open";
    } else if (sqlite3_errcode(m_connection.get()) == SQLITE_BUSY) {
        m_error = "it is in use by another process";
    } else {
        m_error = sqlite3_errmsg(m_connection.get());
    }
}

}  // namespace engine
