/*
 * Writes the master tables, starts the server on them and calls it over HTTP as a client does. A
 * player's requests pass through call(), which builds the JSON body, and post(), which sends it
 * and parses the answer. signUp() comes first, since its login id names the player in later calls.
 * The clock stays replaced from the constructor to the destructor.
 */
#include "tests/support/ServerFixture.h"

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Digest.h"
#include "core/Disk.h"
#include "engine/net/HttpConnection.h"

namespace test {

using engine::Json;

namespace {

constexpr double kPatience = 120;

}  // namespace

// The folder has to exist before setMasterTable() opens master.db in it, because SQLite creates a
// missing file but not a missing folder. The server starts last, with the time set and the tables
// written.
ServerFixture::ServerFixture() {
    engine::setClock(kStart);
    engine::createFolders(m_options.assetsDir + "/download");

    std::vector<std::vector<std::string>> levels;
    // Id 0 gets an energy_max of 15, the energy that signUp() sends, and id 255 gets 270.
    for (int id = 0; id <= 255; ++id) levels.push_back({std::to_string(id), "100", std::to_string(15 + id)});
    setMasterTable("user", {"id", "exp", "energy_max"}, levels);
    setMasterTable("game", {"id", "recover_point"}, {{"0", "20"}});
    setMasterTable("goods", {"id", "rare"}, {{"0", "0"}, {"1", "1"}, {"2", "2"}});
    setMasterTable("present_box", {"id"}, {{"0"}, {"1"}, {"2"}});
    setMasterTable("chara", {"id", "rare", "type", "behavior"},
                   {{"0", "1", "0", "1,2,3"},
                    {"1", "0", "0", "1,2,3,4"},
                    {"5", "0", "0", "5"},
                    {"6", "4", "5", "6"},
                    {"7", "0", "1", "7"},
                    {"8", "0", "1", "8"},
                    {"9", "0", "2", "9"},
                    {"10", "1", "3", "10"},
                    {"11", "1", "4", "11"}});

    // GoogleTest's ASSERT macros cannot be used in a constructor, so a failed start is recorded
    // and the test body still runs.
    std::string error;
    EXPECT_TRUE(m_server.start(&error)) << error;
}

ServerFixture::~ServerFixture() {
    engine::useSystemClock();
}

// Columns "id" and "rare" give the names "id", "rare" in quotes and the places ?, ?. The table
// name goes into the SQL unquoted, so it has to be a plain identifier.
void ServerFixture::setMasterTable(const std::string& name, const std::vector<std::string>& columns,
                                   const std::vector<std::vector<std::string>>& rows) {
    std::string names;
    std::string places;
    for (const std::string& column : columns) {
        names += (names.empty() ? "\"" : ", \"") + column + "\"";
        places += places.empty() ? "?" : ", ?";
    }
    engine::Database master;
    bool written = master.open(m_options.assetsDir + "/download/master.db", engine::Database::Mode::Private) &&
                   master.run("PRAGMA synchronous = OFF") && master.run("PRAGMA journal_mode = MEMORY") &&
                   master.run("BEGIN") && master.run("DROP TABLE IF EXISTS " + name) &&
                   master.run("CREATE TABLE " + name + "(" + names + ")");
    // After the first failure nothing more is inserted or committed.
    for (const auto& row : rows) {
        written = written && master.run("INSERT INTO " + name + " VALUES (" + places + ")", {row.begin(), row.end()});
    }
    EXPECT_TRUE(written && master.run("COMMIT")) << name << ": " << master.error();
}

SignedUpPlayer ServerFixture::signUp() {
    SignedUpPlayer player{.loginId = engine::randomToken()};
    const Json answer =
        call(player, "signup.js", R"("os":"android","coin":0,"point":0,"free_point":300,"energy":15,"lgtime":0)");
    player.objectId = answer["userdata"]["objectId"].asString();
    EXPECT_FALSE(player.objectId.empty()) << answer.dump();
    return player;
}

// The members are spliced in as raw JSON: "coin":5 for login id abc gives
// {"userId":"abc","coin":5}. Without members the comma is left out too, as it would make the JSON
// invalid.
Json ServerFixture::call(const SignedUpPlayer& player, const std::string& script, const std::string& members,
                         const std::string& idempotencyKey) {
    const std::string rest = members.empty() ? "" : "," + members;
    return post(script, R"({"userId":")" + player.loginId + '"' + rest + '}', idempotencyKey);
}

Json ServerFixture::records(const SignedUpPlayer& player) {
    return call(player, "login.js", R"("point":0,"pvpchange":0,"lgtime":0,"version":"1.0.2")");
}

// Compares the whole login answer before and after the call, so it relies on two logins in a row
// answering alike.
testing::AssertionResult ServerFixture::refuses(const SignedUpPlayer& player, const std::string& script,
                                                const std::string& members) {
    const std::string before = records(player).dump();
    const Json answer = call(player, script, members);
    // The status is read from the JSON body; integer division accepts 400 to 499.
    if (answer["status"].asInt() / 100 != 4 || answer["message"].asString().empty()) {
        return testing::AssertionFailure() << members << " was answered with " << answer.dump();
    }
    const std::string after = records(player).dump();
    if (after != before) return testing::AssertionFailure() << members << " changed " << before << " to " << after;
    return testing::AssertionSuccess();
}

Json ServerFixture::post(const std::string& script, const std::string& body, const std::string& idempotencyKey) {
    engine::HttpRequest request{.method = engine::HttpRequest::Method::Post,
                                .url = m_server.url() + "/scripts/" + script,
                                .body = body,
                                .timeoutSeconds = kPatience};
    if (!idempotencyKey.empty()) request.headers.emplace_back("Idempotency-Key", idempotencyKey);
    return Json::parse(engine::HttpConnection().perform(request).body);
}

// The path needs its own leading slash.
engine::HttpResponse ServerFixture::get(const std::string& path) {
    return engine::HttpConnection().perform({.url = m_server.url() + path, .timeoutSeconds = kPatience});
}

// An element without a readable number gives -1, so positions still match the list.
std::vector<int> ServerFixture::column(const Json& list, const std::string& member) {
    std::vector<int> numbers;
    for (const Json& element : list.elements()) numbers.push_back(element[member].asInt(-1));
    return numbers;
}

}  // namespace test
