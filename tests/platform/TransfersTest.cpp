/*
 * Runs the HTTP client and the asset updater against a stub server in the same process, with real
 * files in a temporary folder. Transfers work on other threads and post their results, so nothing
 * arrives until settle has waited for them and run the posted work. The updater's fixture
 * publishes a set of files with a matching manifest, lets a test spoil single answers through
 * m_sabotage, runs one update to its end and then compares the storage folder with the published
 * set. A failed update has to leave that folder as it was.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <latch>

#include "core/Digest.h"
#include "core/Disk.h"
#include "core/FileSearch.h"
#include "core/Json.h"
#include "core/MainThread.h"
#include "engine/net/AssetUpdater.h"
#include "engine/net/HttpClient.h"
#include "tests/support/StubServer.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::HttpResponse;
using test::StubServer;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using Code = engine::AssetEvent::Code;
using Files = std::map<std::string, std::string>;

// The order matters: a transfer posts its callback when it ends, so running posted work first
// would miss it.
void settle() {
    ASSERT_TRUE(engine::waitForTransfers(300));
    engine::runPostedWork();
}

// Destroys the client inside its own callback and reads the response only after that, so the
// response must not live in the client. The status of -1 stands for no answer yet, since a failed
// transfer reports 0; it must still be there when send returns, as callbacks never run inside
// send.
HttpResponse fetch(const engine::HttpRequest& request) {
    HttpResponse answer{.status = -1};
    auto client = std::make_unique<engine::HttpClient>();
    client->send(request, [&](const HttpResponse& response) {
        client.reset();
        answer = response;
    });
    EXPECT_EQ(answer.status, -1);
    settle();
    return answer;
}

TEST(HttpClient, DeliversAnswersAndFailuresOnTheMainThread) {
    const StubServer server([](const httplib::Request& request, httplib::Response& response) {
        // An error status is an answer like others: it comes with its body and not as a transfer
        // failure.
        response.status = 409;
        response.body = request.path + request.get_header_value("Key") + request.body;
    });
    const HttpResponse answer = fetch({.method = engine::HttpRequest::Method::Post,
                                       .url = server.url() + "/a",
                                       .headers = {{"Key", "b"}},
                                       .body = "c"});
    EXPECT_EQ(answer.status, 409);
    // The path, the header and the body joined, which proves that all three parts of the request
    // arrived.
    EXPECT_EQ(answer.body, "/abc");

    // The stub answers with the path, here five bytes against a limit of three.
    EXPECT_THAT(fetch({.url = server.url() + "/long", .maxAnswerBytes = 3}).error, HasSubstr("too large"));
    // Two of these hosts merely begin like the local machine, so the exception for plain HTTP has
    // to compare the whole host and not a prefix.
    for (const char* url : {"http://192.0.2.1/", "http://127.0.0.1.example/", "http://localhost.example:80"}) {
        EXPECT_THAT(fetch({.url = url}).error, HasSubstr("plain HTTP")) << url;
    }
    // An empty string, another scheme, a port above 65535 and a line break that would split the
    // request are turned down as addresses.
    for (const char* url : {"", "file:///etc/passwd", "http://127.0.0.1:99999/", "http://127.0.0.1/a\r\nb"}) {
        EXPECT_THAT(fetch({.url = url}).error, HasSubstr("not an HTTP address")) << url;
    }
}

TEST(HttpClient, ASilentServerTimesOutOrIsCancelled) {
    std::latch asked(1);
    // Declared before the server, as its handlers still wait on the latches while the server shuts
    // down.
    std::latch released(1);
    const StubServer server([&](const httplib::Request& request, httplib::Response&) {
        if (request.path == "/cancelled") asked.count_down();
        released.wait();
    });
    EXPECT_EQ(fetch({.url = server.url(), .timeoutSeconds = 0.05}).status, 0);
    {
        engine::HttpClient client;
        // The timeout is far longer than the test, so only the end of the client can stop this
        // transfer. Its callback must never run.
        client.send({.url = server.url() + "/cancelled", .timeoutSeconds = 9999}, [](const auto&) { ADD_FAILURE(); });
        // Waits until the server holds the request, so that the client is destroyed in
        // mid-transfer and not before it began.
        asked.wait();
        EXPECT_TRUE(engine::transfersInFlight());
    }
    EXPECT_FALSE(engine::transfersInFlight());
    // A callback posted just before the cancellation would run here and fail the test.
    engine::runPostedWork();
    // Lets the blocked handlers return; without it the server could not finish and the test would
    // hang.
    released.count_down();
}

class AssetUpdate : public testing::Test {
protected:
    // The game ships with version 0 and no assets, so whatever a test publishes counts as new.
    AssetUpdate() {
        engine::writeFile(m_folder / "bundle/release/main.manifest", R"({"version":"0","assets":{}})");
        engine::FileSearch::instance().open(m_folder / "bundle", m_folder / "profile");
    }

    // Writes the manifest from the very bytes it serves, so digest and size are right unless a
    // test changes m_served or sets m_sabotage afterwards.
    void publish(const std::string& version, const Files& files) {
        engine::JsonWriter manifest;
        manifest.beginObject().member("version", version).beginObject("assets");
        for (const auto& [name, bytes] : files) {
            manifest.beginObject(name).member("sha256", engine::sha256Hex(bytes)).member("size", bytes.size()).end();
        }
        m_served = files;
        m_served["main.manifest"] = manifest.str();
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        const std::string name = request.path.substr(std::strlen("/assets/"));
        // Handlers run on the server's threads, several at a time, and share the served files, the
        // list of fetched names and whatever m_sabotage captures.
        const std::lock_guard lock(m_mutex);
        if (name != "main.manifest") m_fetched.push_back(name);
        if (m_served.contains(name)) {
            response.body = m_served[name];
        } else {
            response.status = 404;
        }
        // Comes last, so that a test can overwrite the regular answer.
        if (m_sabotage) m_sabotage(name, response);
    }

    /// Runs an update to its end, asking again for failed files as often as allowed.
    Code update(int retries = 0) {
        // Lives only for this call, so each update gets a new server and the updater has to be
        // told its address.
        const StubServer server([this](const auto& request, auto& response) { answer(request, response); });
        engine::AssetUpdater::setServerUrl(server.url());
        m_fetched.clear();
        engine::AssetUpdater updater("release/main.manifest", m_storage);
        updater.setListener([&](const engine::AssetEvent& event) {
            m_last = event;
            // Starts the next round from inside the posted work, so that round needs a settle of
            // its own.
            if (event.code == Code::UpdateFailed && retries-- > 0) updater.downloadFailedAssets();
        });
        updater.update();
        // Takes a copy of retries first, because the listener counts the original down meanwhile.
        // One retry makes two rounds, 1 and 0.
        for (int round = retries; round >= 0; --round) settle();
        m_remoteVersion = updater.remoteVersion();
        return m_last.code;
    }

    // Leaves out the manifest, so the result can be compared directly with a published set.
    Files installed() const {
        Files files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_storage)) {
            const std::string name = entry.path().lexically_relative(m_storage);
            if (entry.is_regular_file() && name != "main.manifest") files[name] = *engine::readFile(entry.path());
        }
        return files;
    }

    // The name with a space, a plus and a Japanese letter must survive the trip through a URL, and
    // the empty file must be installed although it has no bytes to fetch.
    const Files m_first = {{"master.db", "one"}, {"art/a b+萌.png", "kept"}, {"art/old.png", "old"}, {"empty", ""}};
    // Next to the first set: one file changed but not in length, so its size alone cannot tell;
    // one new, one dropped, two the same.
    const Files m_second = {{"master.db", "two"}, {"art/a b+萌.png", "kept"}, {"new/z.png", "new"}, {"empty", ""}};

    // Stays above m_storage, whose initializer uses it: members are built in the order of their
    // declaration.
    test::TempFolder m_folder;
    const std::string m_storage = m_folder / "profile/assets";
    std::mutex m_mutex;
    Files m_served;
    std::function<void(const std::string&, httplib::Response&)> m_sabotage;
    std::vector<std::string> m_fetched;
    engine::AssetEvent m_last;
    std::string m_remoteVersion;
};

TEST_F(AssetUpdate, FetchesOnlyWhatChangedOrWentMissing) {
    publish("1", m_first);
    EXPECT_EQ(update(), Code::UpdateFinished);
    EXPECT_EQ(m_last.percent, 100);
    EXPECT_EQ(installed(), m_first);
    EXPECT_EQ(update(), Code::AlreadyUpToDate);
    EXPECT_TRUE(m_fetched.empty());

    publish("2", m_second);
    const auto generation = engine::FileSearch::instance().generation();
    EXPECT_EQ(update(), Code::UpdateFinished);
    EXPECT_THAT(m_fetched, UnorderedElementsAre("master.db", "new/z.png"));
    EXPECT_EQ(installed(), m_second);
    EXPECT_EQ(m_remoteVersion, "2");
    // The generation tells users of the file search that paths they looked up earlier may now lead
    // elsewhere.
    EXPECT_NE(engine::FileSearch::instance().generation(), generation);

    // One byte where the manifest says three: the file is fetched again although the version has
    // not changed.
    engine::writeFile(m_storage + "/master.db", "t");
    EXPECT_EQ(update(), Code::UpdateFinished);
    EXPECT_THAT(m_fetched, UnorderedElementsAre("master.db"));
}

TEST_F(AssetUpdate, ADamagedFileOrACutConnectionLeavesTheOldVersionWhole) {
    publish("1", m_first);
    update();
    publish("2", m_second);

    m_sabotage = [](const std::string& name, httplib::Response& response) {
        if (name != "new/z.png") return;
        response.body.clear();
        // Promises three bytes and then breaks off, as a lost connection would.
        response.set_content_provider(3, "image/png", [](std::size_t, std::size_t, auto&) { return false; });
    };
    EXPECT_EQ(update(), Code::UpdateFailed);
    EXPECT_EQ(installed(), m_first);

    // Enough for both rounds of the next update and the first round of the one after, whose retry
    // then gets the real bytes. The damaged text has the right length, so only the digest gives it
    // away.
    int damaged = 3;
    m_sabotage = [&](const std::string& name, httplib::Response& response) {
        if (name == "new/z.png" && damaged-- > 0) response.body = "NEW";
    };
    EXPECT_EQ(update(1), Code::UpdateFailed);
    EXPECT_THAT(m_last.message, HasSubstr("new/z.png"));
    EXPECT_EQ(installed(), m_first);

    EXPECT_EQ(update(1), Code::UpdateFinished);
    // The retry asks only for the file that failed; master.db is not fetched a second time within
    // the update.
    EXPECT_THAT(m_fetched, UnorderedElementsAre("master.db", "new/z.png", "new/z.png"));
    EXPECT_EQ(installed(), m_second);
}

// A download holds no whole file in memory, whatever size the manifest declares: each part goes to disk on arrival.
TEST_F(AssetUpdate, AFileReachesTheDiskWhileItArrives) {
    const std::string half(1 << 20, 'a');
    publish("1", {{"big", half + half}});
    std::latch firstHalfSeen(1);
    m_sabotage = [&](const std::string& name, httplib::Response& response) {
        if (name != "big") return;
        response.body.clear();
        response.set_content_provider(2 * half.size(), "application/octet-stream",
                                      [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          // Holds back the second half until the first has been
                                          // seen on disk. An updater that kept the whole file in
                                          // memory would show nothing by then.
                                          if (offset > 0) firstHalfSeen.wait();
                                          return sink.write(half.data(), half.size());
                                      });
    };
    std::atomic<bool> seen = false;
    // Polls for about five seconds at most. A quarter of the file is enough, as some of the first
    // half may still sit in a buffer.
    const std::jthread watcher([&] {
        for (int tries = 0; tries < 500 && !seen; ++tries) {
            seen = engine::fileSize(m_storage + ".next/big").value_or(0) >= half.size() / 2;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Released even when nothing was seen, so that the test fails on the check of seen and
        // does not hang.
        firstHalfSeen.count_down();
    });
    EXPECT_EQ(update(), Code::UpdateFinished);
    EXPECT_TRUE(seen);
    EXPECT_EQ(installed(), (Files{{"big", half + half}}));
}

TEST_F(AssetUpdate, AKillMidwayLeavesTheOldVersionWhole) {
    publish("1", m_first);
    update();
    publish("2", m_second);
    m_sabotage = [this](const std::string& name, httplib::Response&) {
        // Strikes when one new file is complete in the folder for the next version and the other
        // is not.
        if (name == "new/z.png" && engine::readFile(m_storage + ".next/master.db") == "two") raise(SIGKILL);
    };
    // Bytes that do not fit the manifest make the first round fail. By the second request for this
    // file, master.db has had time to arrive.
    m_served["new/z.png"] = "not yet";
    // The update runs in a child process, so the kill spares the test while the files it left
    // behind stay on disk for the checks below.
    EXPECT_EXIT(update(1), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(installed(), m_first);

    m_sabotage = nullptr;
    // Version 3 shares no file with the half-finished version 2, so leftovers from the killed run
    // would show in the result.
    publish("3", {{"other", "x"}});
    EXPECT_EQ(update(), Code::UpdateFinished);
    EXPECT_EQ(installed(), (Files{{"other", "x"}}));
}

TEST_F(AssetUpdate, ABadManifestDownloadsNothing) {
    // Nothing has been published yet, so the manifest itself is answered with 404.
    EXPECT_EQ(update(), Code::ManifestDownloadFailed);
    // Names that lead out of the storage folder, are absolute, empty or not in their simplest
    // form. One such name rejects the whole manifest.
    for (const char* name : {"../store.db", "/tmp/x", "a/../../x", "./a", "a//b", ""}) {
        publish("1", {{name, "evil"}});
        EXPECT_EQ(update(), Code::ManifestParseFailed) << name;
    }
    // Cut off in the middle, a list in place of an object, and an asset entry that is a bare
    // number.
    for (const char* text : {R"({"version":"1","assets":{"a":{"sha)", "[]", R"({"version":"1","assets":{"a":1}})"}) {
        m_served["main.manifest"] = text;
        EXPECT_EQ(update(), Code::ManifestParseFailed) << text;
        EXPECT_THAT(m_last.message, HasSubstr("main.manifest"));
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_folder / "profile"));

    engine::removeAll(m_folder / "bundle");
    EXPECT_EQ(update(), Code::NoLocalManifest);
}

}  // namespace
