// A real server on a free port, with a small master database that a test can add to, and players who call it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Json.h"
#include "engine/net/HttpClient.h"
#include "server/Server.h"
#include "tests/support/TempFolder.h"

namespace test {

struct SignedUpPlayer {
    std::string loginId;
    std::string objectId;
};

/// The master data to begin with:
/// "user" 0-255: exp 100, energy_max 15 + id. "goods" 0-2. "present_box" 0-2. "game" 0: recover_point 20.
/// "chara" 0-1 (the hero's forms, type 0) and 5-11; a new player gets 0, 7, 9, 10 and 11, and 300 free stones.
class ServerFixture : public testing::Test {
protected:
    /// The clock stands here until a test moves it.
    static constexpr std::int64_t kStart = 1'900'000'000;

    ServerFixture();
    ~ServerFixture() override;

    /// Creates or replaces a master table; it counts from the next request on.
    void setMasterTable(const std::string& name, const std::vector<std::string>& columns,
                        const std::vector<std::vector<std::string>>& rows);

    SignedUpPlayer signUp();
    /// Runs a script with the player's "userId" and further members, such as R"("coin":5,"l0":2)".
    engine::Json call(const SignedUpPlayer& player, const std::string& script, const std::string& members = {},
                      const std::string& idempotencyKey = {});
    /// Everything that the server holds for the player, as a login answers it.
    engine::Json records(const SignedUpPlayer& player);
    /// Whether the script is refused with a message and leaves the player's records as they were.
    testing::AssertionResult refuses(const SignedUpPlayer& player, const std::string& script,
                                     const std::string& members);

    engine::Json post(const std::string& script, const std::string& body, const std::string& idempotencyKey = {});
    engine::HttpResponse get(const std::string& path);

    /// One number of each element of a list: column(answer["userchara"], "mid").
    static std::vector<int> column(const engine::Json& list, const std::string& member);

    TempFolder m_folder;
    server::Options m_options{.dataDir = m_folder / "data", .assetsDir = m_folder / "assets", .debugScripts = true};
    server::Server m_server{m_options};
};

}  // namespace test
