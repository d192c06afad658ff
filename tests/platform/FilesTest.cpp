/*
 * Exercises file lookup and the key-value store on real files in temporary folders. The lookup
 * tests share one FileSearch instance, so each opens it on its own folders before reading. The
 * store tests check what survives a close, a damaged file and a killed process. For the last, a
 * forked child commits frames without end while the parent tries the same path, kills the child
 * and reads what is left.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>

#include "core/Disk.h"
#include "core/FileSearch.h"
#include "core/Store.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Store;
using engine::writeFile;
using testing::HasSubstr;

TEST(FileSearch, SearchPathsWinInOrderAndAChangeStartsANewGeneration) {
    const test::TempFolder folder;
    writeFile(folder / "bundle/a.txt", "root");
    writeFile(folder / "bundle/res/a.txt", "relative");
    writeFile(folder / "profile/assets/a.txt", "downloaded");
    auto& files = engine::FileSearch::instance();
    files.open(folder / "bundle", folder / "profile");

    EXPECT_EQ(files.read("a.txt"), "root");
    const auto generation = files.generation();
    files.addSearchPath("res");
    EXPECT_EQ(files.read("a.txt"), "relative");
    // With true, this later path must win over "res", so the answer moves from the bundle to the
    // writable folder.
    files.addSearchPath(files.writablePath() + "assets", true);
    EXPECT_EQ(files.read("a.txt"), "downloaded");
    EXPECT_NE(files.generation(), generation);
    // A path that is already full must come back unchanged, so resolving twice does no harm.
    EXPECT_EQ(files.fullPath(files.fullPath("a.txt")), folder / "profile/assets/a.txt");
}

TEST(FileSearch, NoNameLeavesTheAssetFolders) {
    const test::TempFolder folder;
    for (const char* name : {"bundle/res/a.txt", "bundle2/b.txt", "profile/store.db", "profile/assets/c.txt"}) {
        writeFile(folder / name, "x");
    }
    auto& files = engine::FileSearch::instance();
    files.open(folder / "bundle", folder / "profile");
    // This search path leads to the profile folder itself, where store.db lies, yet "store.db"
    // must still be refused below.
    files.addSearchPath(files.writablePath() + "assets/..");

    // "bundle2" begins with "bundle", so comparing bare prefixes would let it through. The length
    // 14 keeps the NUL and the ".png" after it; without it the string would end as the existing
    // "res/a.txt".
    for (const std::string& name : std::vector<std::string>{
             "", "res", "store.db", "../bundle2/b.txt", "res/../../bundle2/b.txt", folder / "bundle2/b.txt",
             folder / "profile/store.db", folder / "bundle/../profile/store.db", std::string("res/a.txt\0.png", 14)}) {
        EXPECT_FALSE(files.read(name)) << name;
    }
}

TEST(Store, KeepsValuesPrivatelyAcrossRuns) {
    const test::TempFolder folder;
    const std::string path = folder / "new/store.db";
    Store store;
    ASSERT_TRUE(store.open(path));
    store.setInt("coins", -5);
    store.setBool("seen", true);
    store.setString("name'); --", "萌\"\n");
    store.setInt("gone", 1);
    store.commit();
    // Removed after the commit and with no second one, so close has to save it: the reopened store
    // answers with the fallback 7.
    store.remove("gone");
    // Runs while the store is open, so files that exist only beside an open store are checked too.
    for (const auto& file : std::filesystem::directory_iterator(folder / "new")) {
        EXPECT_EQ(static_cast<int>(file.status().permissions()), 0600) << file;
    }

    store.close();
    EXPECT_FALSE(store.has("coins"));
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("coins"), -5);
    EXPECT_TRUE(store.getBool("seen"));
    EXPECT_EQ(store.getString("name'); --"), "萌\"\n");
    EXPECT_EQ(store.getInt("gone", 7), 7);
}

TEST(Store, ADamagedFileIsNamedAndLeftAlone) {
    const test::TempFolder folder;
    const std::string garbage(5000, 'x');
    writeFile(folder / "store.db", garbage);
    std::string error;
    EXPECT_FALSE(Store().open(folder / "store.db", &error));
    EXPECT_THAT(error, HasSubstr(folder / "store.db"));
    EXPECT_EQ(engine::readFile(folder / "store.db"), garbage);
}

constexpr int kKeys = 200;

[[noreturn]] void playForever(const std::string& path, int readyPipe) {
    Store store;
    // _exit skips the exit handlers and static destructors that the fork copied from the test
    // process.
    if (!store.open(path)) _exit(1);
    // Going on from the stored frame makes the numbers rise from round to round, which the parent
    // checks.
    const int first = store.getInt("0") + 1;
    for (int frame = first;; ++frame) {
        for (int key = 0; key < kKeys; ++key) store.setInt(std::to_string(key), frame);
        store.commit();
        // Signals once, after the first commit, when the store is open and a whole frame is
        // written.
        if (frame == first && write(readyPipe, "!", 1) != 1) _exit(1);
    }
}

TEST(Store, ASecondProcessIsTurnedAwayAndAKillLeavesWholeFrames) {
    const test::TempFolder folder;
    const std::string path = folder / "store.db";
    int lastFrame = 0;
    for (int round = 0; round < 8; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) playForever(path, ready[1]);
        // Without this the parent would hold a write end itself, and read would block forever if
        // the child died before signalling.
        close(ready[1]);
        char sign = 0;
        EXPECT_EQ(read(ready[0], &sign, 1), 1);
        close(ready[0]);

        Store store;
        std::string error;
        EXPECT_FALSE(store.open(path, &error));
        EXPECT_THAT(error, HasSubstr("in use by another process"));
        // Waits from 0 to 2100 microseconds, so the kill lands at different points of a frame.
        usleep(round * 300);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        ASSERT_TRUE(store.open(path, &error)) << error;
        EXPECT_GT(store.getInt("0"), lastFrame);
        lastFrame = store.getInt("0");
        // A commit cut in half would leave keys of two different frames.
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.getInt(std::to_string(key)), lastFrame);
    }
}

}  // namespace
