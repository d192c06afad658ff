/*
 * Runs a server on a data folder of its own and changes what it offers for download while a
 * scenario plays. Queries open the database files directly, beside the server. Changes to
 * downloads go to a private copy of the assets, made when first needed, after which serveFrom
 * replaces the server with a new one. The options outlive each server: they carry the port over,
 * and their assetsDir tells whether the private copy is in use.
 */
#include "tools/playtest/TestServer.h"

#include <sqlite3.h>

#include <filesystem>

#include "core/Digest.h"
#include "core/Disk.h"
#include "core/FileSearch.h"
#include "tools/playtest/Failure.h"

namespace playtest {
namespace {

constexpr const char* kAccounts = "accounts.db";
constexpr const char* kMaster = "master.db";
constexpr const char* kManifest = "main.manifest";
// The server may hold a lock on the same file; SQLite then retries for up to 30 seconds before a
// statement fails as busy.
constexpr int kBusyMilliseconds = 30000;

// Columns become keys by name, so a join with two columns of one name needs aliases to tell them
// apart.
void writeRow(sqlite3_stmt* statement, engine::JsonWriter& rows) {
    rows.beginObject();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        rows.key(sqlite3_column_name(statement, column));
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_NULL: rows.null(); break;
            case SQLITE_INTEGER: rows.value(static_cast<std::int64_t>(sqlite3_column_int64(statement, column))); break;
            case SQLITE_FLOAT: rows.value(sqlite3_column_double(statement, column)); break;
            default: rows.value(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        }
    }
    rows.end();
}

// Runs the statements of `sql` in turn and gathers all their rows in one array: "UPDATE ...;
// SELECT ..." yields just the rows of the SELECT. A failure throws, but earlier statements stay
// committed unless `sql` opened a transaction. No access mode used here includes
// SQLITE_OPEN_CREATE, so a missing file is an error, not a new empty database.
engine::Json runSql(const std::string& path, const std::string& sql, int access = SQLITE_OPEN_READWRITE) {
    sqlite3* opened = nullptr;
    const int opening = sqlite3_open_v2(path.c_str(), &opened, access, nullptr);
    // SQLite usually hands out a handle even when opening fails. It is owned before the check, so
    // that fail can read its message and it is still closed.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
    const auto fail = [&] { throw Failure(path + ": " + sqlite3_errmsg(opened) + " in: " + sql); };
    if (opening != SQLITE_OK) fail();
    sqlite3_busy_timeout(opened, kBusyMilliseconds);

    engine::JsonWriter rows;
    rows.beginArray();
    for (const char* rest = sql.c_str(); *rest;) {
        sqlite3_stmt* prepared = nullptr;
        // Compiles one statement and moves `rest` past it, which is what ends the loop.
        if (sqlite3_prepare_v2(opened, rest, -1, &prepared, &rest) != SQLITE_OK) fail();
        // Blank space or a comment, such as after the last semicolon, compiles to no statement.
        if (!prepared) continue;
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(prepared, sqlite3_finalize);
        int status;
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) writeRow(prepared, rows);
        if (status != SQLITE_DONE) fail();
    }
    return engine::Json::parse(rows.str());
}

std::string contentOf(const std::string& path) {
    auto bytes = engine::readFile(path);
    if (!bytes) throw Failure("the server has no file " + path);
    return std::move(*bytes);
}

// The changed file must already have its final bytes, since its digest and size are taken here.
// The version is the first 16 of the digest's 64 hex digits, so equal bytes give an equal version.
void publish(const std::string& downloads, const std::string& changed) {
    const engine::Json old = engine::Json::parse(contentOf(downloads + kManifest));
    const std::string bytes = contentOf(downloads + changed);
    const std::string digest = engine::sha256Hex(bytes);

    engine::JsonWriter manifest;
    manifest.beginObject().member("version", digest.substr(0, 16)).beginObject("assets");
    for (const auto& [name, entry] : old["assets"].members()) {
        // The old entry is dropped because the new one follows below under the same name.
        if (name != changed) manifest.member(name, entry);
    }
    manifest.beginObject(changed).member("sha256", digest).member("size", bytes.size());
    engine::writeFile(downloads + kManifest, manifest.str());
}

}  // namespace

TestServer::TestServer(std::string folder)
    : m_folder(std::move(folder)), m_options{.dataDir = m_folder, .debugScripts = true} {
    serveFrom("");
    // Later servers reuse the port that the first one got, so the address stays the same across
    // restarts.
    m_options.port = m_server->port();
}

std::string TestServer::url() const {
    return m_server->url();
}

void TestServer::down() {
    m_server->stop();
}

void TestServer::up() {
    std::string error;
    if (!m_server->isRunning() && !m_server->start(&error)) throw Failure("the server does not start: " + error);
}

engine::Json TestServer::query(const std::string& sql) {
    return runSql(m_folder + "/" + kAccounts, sql);
}

engine::Json TestServer::queryMaster(const std::string& sql) {
    const std::string assets = m_options.assetsDir.empty() ? engine::installedAssetFolder() : m_options.assetsDir;
    return runSql(assets + "download/" + kMaster, sql, SQLITE_OPEN_READONLY);
}

void TestServer::changeMaster(const std::string& sql) {
    const std::string downloads = ownDownloads();
    // runSql has closed the database when it returns, before publish hashes the file.
    runSql(downloads + kMaster, sql);
    publish(downloads, kMaster);
    serveFrom(m_options.assetsDir);
}

void TestServer::damageDownload(const std::string& name) {
    const std::string path = ownDownloads() + name;
    std::string bytes = contentOf(path);
    // Flips four bits of the middle byte and keeps the length. The manifest is left alone, so its
    // digest no longer matches. A second call for the same name flips the bits back; an empty file
    // makes at() throw.
    bytes.at(bytes.size() / 2) ^= 0x55;
    engine::writeFile(path, bytes);
    serveFrom(m_options.assetsDir);
}

void TestServer::restoreDownloads() {
    serveFrom("");
}

std::string TestServer::ownDownloads() {
    namespace fs = std::filesystem;
    const std::string assets = m_folder + "/assets/";
    if (m_options.assetsDir != assets) {
        // Clears a copy left from before restoreDownloads, whose changes must not come back.
        fs::remove_all(assets);
        fs::create_directories(assets);
        for (const char* part : {"download", "site"}) {
            fs::copy(engine::installedAssetFolder() + part, assets + part, fs::copy_options::recursive);
        }
        // Set last, so that a copy that failed halfway is made afresh next time.
        m_options.assetsDir = assets;
    }
    return assets + "download/";
}

void TestServer::serveFrom(const std::string& assetsDir) {
    m_options.assetsDir = assetsDir;
    // The old server goes first, as the new one takes the same port and data folder.
    m_server.reset();
    m_server = std::make_unique<server::Server>(m_options);
    up();
}

}  // namespace playtest
