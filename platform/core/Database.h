// One SQLite connection, for the local store and the server. Values are always bound, and cells come back as text.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Database {
public:
    enum class Mode {
        ReadOnly,
        /// Created if need be, readable by its owner only, and closed to every other connection meanwhile.
        Private,
        /// Like Private, but the owner's other connections may take turns with this one.
        Shared,
    };
    using Value = std::variant<std::int64_t, std::string>;

    struct Result {
        std::vector<std::string> columns;
        /// A NULL cell is the empty text.
        std::vector<std::vector<std::string>> rows;
    };

    bool open(const std::string& path, Mode mode);
    void close();
    bool isOpen() const { return m_connection != nullptr; }

    /// Runs one statement, with a value for each "?". Empty on failure.
    std::optional<Result> run(const std::string& statement, const std::vector<Value>& values = {});

    /// Why the last call that failed did.
    const std::string& error() const { return m_error; }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepare(const std::string& statement);
    void noteError();

    std::unique_ptr<sqlite3, Closer> m_connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>> m_statements;
    std::string m_error;
};

}  // namespace engine
