#include "desktop/DesktopHost.h"

#include <gmock/gmock.h>

#include "core/Disk.h"
#include "desktop/SettingsFile.h"
#include "tests/support/TempFolder.h"

using testing::HasSubstr;
using testing::Not;

namespace {

/// Answers each request with `next`, and notes what the game would hear.
class CannedHost : public desktop::DesktopHost, public host::Listener {
public:
    explicit CannedHost(const std::string& logPath) : DesktopHost(logPath) { host::setListener(this); }
    // The listener is registered globally, so it has to be cleared before this object goes, or a
    // dangling pointer would remain.
    ~CannedHost() override { host::setListener(nullptr); }

    /// Returns the request's key.
    std::string send(const std::string& script, const std::string& param, engine::HttpResponse answer) {
        m_next = std::move(answer);
        // transfer() has to run before this returns, because the key it notes is read straight
        // afterwards.
        scriptApi(script, param, 1);
        return m_key;
    }

    std::string heard;

private:
    void transfer(engine::HttpRequest request, engine::HttpClient::Callback done) override {
        // The key is expected in the first header; at() throws if the request has none.
        m_key = request.headers.at(0).second;
        done(m_next);
    }
    void SyncSuccess(const std::string& response) override { heard = response; }
    void SyncError() override { heard = "failed"; }

    engine::HttpResponse m_next;
    std::string m_key;
};

class DesktopHostTest : public testing::Test {
protected:
    test::TempFolder folder;
    // Declared after the folder because it opens its log there, and so also destroyed before it.
    CannedHost host{folder / "host.log"};
};

// An error with no status or body stands for a request that got no answer at all.
const engine::HttpResponse kLost{.error = "cut"};
const engine::HttpResponse kAnswered{200, "{}"};

TEST_F(DesktopHostTest, KeepsAKeyOnlyForTheResendOfAnUnansweredRequest) {
    const std::string first = host.send("gacha.js", "{}", kLost);
    // A 502 with a plain text body does not count as an answer from the server, so the key stays
    // in use for the next attempt.
    EXPECT_EQ(host.send("gacha.js", "{}", {502, "Bad Gateway"}), first);
    EXPECT_EQ(host.send("gacha.js", "{}", kAnswered), first);

    // The third attempt was answered, which retired the key, so the same request now counts as a
    // new draw.
    const std::string secondDraw = host.send("gacha.js", "{}", kLost);
    EXPECT_NE(secondDraw, first);
    // Other parameters make it a different request: it gets its own key although the one before it
    // is still unanswered.
    EXPECT_NE(host.send("gacha.js", R"({"id":2})", kLost), secondDraw);
}

TEST_F(DesktopHostTest, PassesOnOnlyWhatTheServerItselfAnswered) {
    // Status and body both count. A 400 passes because its body is complete JSON, while a 404 or
    // 504 fails even with valid JSON, and a 200 fails when its body is a web page or is cut off.
    const std::pair<engine::HttpResponse, std::string> cases[] = {
        {{200, R"({"coin":1})"}, R"({"coin":1})"},
        {{400, R"({"status":3})"}, R"({"status":3})"},
        {{200, "<html>please sign in to this network</html>"}, "failed"},
        {{200, R"({"coin":)"}, "failed"},
        {{404, "{}"}, "failed"},
        {{504, R"({"message":"gateway timed out"})"}, "failed"},
        {kLost, "failed"},
    };
    for (const auto& [answer, heard] : cases) {
        host.send("login.js", "{}", answer);
        EXPECT_EQ(host.heard, heard) << answer.body;
    }
}

TEST_F(DesktopHostTest, LogHoldsNoLoginIdAndNoForgedEntry) {
    const std::string created = host.createUserId();
    EXPECT_EQ(created.size(), 32u);
    // The host made this id itself, so it has to recognise it within any later text.
    host.clash_log("", "signing up as " + created);
    // The first argument names an id to keep out of the text, and the line break must not let the
    // rest pass for an entry of its own.
    host.clash_log("saved-login-id", "saved-login-id is back\n[screen] forged");
    // Only the value of userName is to disappear; the other fields of the response stay readable.
    host.clash_log("", R"(res:{"userName": "other-login-id","userCoin":5})");

    // The host is still running here, so its entries must reach the file as they are written, not
    // only on closing.
    const std::string log = *engine::readFile(folder / "host.log");
    EXPECT_THAT(log, testing::AllOf(Not(HasSubstr(created)), Not(HasSubstr("login-id")), Not(HasSubstr("\n[screen]"))));
    EXPECT_THAT(log, HasSubstr(R"("userCoin":5)"));
}

TEST(SettingsFile, AddressesFollowTheServerUnlessSet) {
    test::TempFolder folder;
    engine::writeFile(folder / "settings.json",
                      R"({"site":"https://site.example/","eventTokens":{"GAMEPLAY":"abc123"}})");
    std::string error;
    host::Settings settings = desktop::readSettings(folder / "settings.json", error).value();
    // The file names no server, asset or relay address, so these follow the address given here.
    // Its final slash is dropped, and the relay gets the bare host name with port 443. The
    // community address is built from the site instead.
    desktop::useServer(settings, "https://game.example/");

    EXPECT_EQ(settings.assetAddress, "https://game.example");
    EXPECT_EQ(settings.relayAddress, "game.example:443");
    EXPECT_EQ(settings.communityAddress, "https://site.example/community");
    EXPECT_EQ(settings.eventTokens["GAMEPLAY"], "abc123");
}

TEST(SettingsFile, NamesWhatIsWrong) {
    test::TempFolder folder;
    // A misspelt key is reported rather than ignored, since the setting would otherwise silently
    // have no effect.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"server":)", "settings.json: line 1"},
        {"[]", "JSON object"},
        {R"({"server":1})", "\"server\" must be a text"},
        {R"({"eventTokens":{"QUEST_5":"abc123"}})", "QUEST_5, which is no event"},
        {R"({"sever":"x"})", "\"sever\" is not a setting"},
    };
    for (const auto& [text, complaint] : cases) {
        engine::writeFile(folder / "settings.json", text);
        // A new string for each round, so a message left over from the previous case cannot
        // satisfy the check.
        std::string error;
        EXPECT_FALSE(desktop::readSettings(folder / "settings.json", error));
        EXPECT_THAT(error, HasSubstr(complaint));
    }
}

}  // namespace
