// How often an asset check fetches a failed file again, over the checks of one run.
#include <map>
#include <mutex>

#include "System/DBManager.h"
#include "core/AssetManifest.h"
#include "core/Digest.h"
#include "core/Disk.h"
#include "core/FileSearch.h"
#include "core/Json.h"
#include "engine/net/AssetUpdater.h"
#include "tests/support/GameTest.h"
#include "tests/support/StubServer.h"

namespace {

using State = DBManager::AssetState;

/// Serves the installed downloads with extra files added, each damaged for its first few fetches.
class AssetCheckTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        engine::AssetUpdater::setServerUrl(m_server.url());
    }
    void TearDown() override {
        engine::AssetUpdater::setServerUrl(session.server().url());
        LoggedInTest::TearDown();
    }

    /// A new version with the file `name`, whose first `damaged` downloads arrive wrong.
    void publish(const std::string& name, int damaged) {
        const std::lock_guard lock(m_mutex);
        m_extras[name] = {.bytes = "extra " + name, .damaged = damaged};
        std::string problem;
        const auto installed = engine::AssetManifest::parse(*engine::readFile(m_downloads + "main.manifest"), problem);
        ASSERT_TRUE(installed) << problem;
        engine::JsonWriter manifest;
        manifest.beginObject().member("version", installed->version + "+" + name).beginObject("assets");
        const auto entry = [&](const std::string& file, const std::string& sha256, std::size_t size) {
            manifest.beginObject(file).member("sha256", sha256).member("size", size).end();
        };
        for (const auto& [file, about] : installed->files) entry(file, about.sha256, about.size);
        for (const auto& [file, extra] : m_extras) entry(file, engine::sha256Hex(extra.bytes), extra.bytes.size());
        m_manifest = manifest.end().end().str();
    }

    /// Runs one check to its end, and gives the number of times it fetched `name`.
    int check(const std::function<void()>& start, const std::string& name) {
        start();
        DBManager& db = *DBManager::getInstance();
        for (int frame = 0; frame < 600 && db.getAsset() == State::Downloading; ++frame) session.step();
        const std::lock_guard lock(m_mutex);
        return m_extras.at(name).fetches;
    }

    static void downloadAgain() {
        DBManager::getInstance()->downloadAsset([] {});
    }

private:
    struct Extra {
        std::string bytes;
        int damaged = 0;
        int fetches = 0;
    };

    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.path.substr(std::strlen("/assets/"));
        const std::lock_guard lock(m_mutex);
        if (name == engine::AssetManifest::kFileName) return response.set_content(m_manifest, "application/json");
        if (const auto extra = m_extras.find(name); extra != m_extras.end()) {
            std::string bytes = extra->second.bytes;
            if (extra->second.fetches++ < extra->second.damaged) bytes.front() ^= 1;
            return response.set_content(bytes, "application/octet-stream");
        }
        if (const auto bytes = engine::readFile(m_downloads + name)) {
            return response.set_content(*bytes, "application/octet-stream");
        }
        response.status = 404;
    }

    const std::string m_downloads = engine::installedAssetFolder() + "download/";
    std::mutex m_mutex;
    std::string m_manifest;
    std::map<std::string, Extra> m_extras;
    test::StubServer m_server{[this](const auto& request, auto& response) { answer(request, response); }};
};

// Five failed fetches end a check, counted over the run's checks; the count starts again after the fifth.
TEST_F(AssetCheckTest, FiveFailedRoundsInARunEndACheckAndTheCountThenStartsAgain) {
    publish("b", 2);
    EXPECT_EQ(check(downloadAgain, "b"), 3);
    EXPECT_EQ(DBManager::getInstance()->getAsset(), State::Finished);

    publish("c", 3);
    EXPECT_EQ(check(downloadAgain, "c"), 3);
    EXPECT_EQ(DBManager::getInstance()->getAsset(), State::Failed);

    publish("d", 4);
    EXPECT_EQ(check([this] { play("game.choose('リトライ')"); }, "d"), 5);
    EXPECT_EQ(DBManager::getInstance()->getAsset(), State::Finished);
}

}  // namespace
