/*
 * Plays a small JSON animation pack and checks its events, part positions, particle limit and
 * fault reports. The fixture writes the pack to a temporary folder, and start() registers it, adds
 * a player to the scene and lets its callbacks append to one string. Tests then move time on
 * through the director and compare that string: event texts in order, with a dot for the end, so
 * "abc1d." is one complete pass.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "anim/Player.h"
#include "core/Fault.h"
#include "core/FileSearch.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TempFolder.h"

namespace {

using testing::ElementsAre;

// One second long, with keys at its very start and very end.
constexpr const char* kPack = R"({"size": [40, 60], "motions": {
  "a/swing": {"frames": 30,
    "events": [{"frame": 0, "text": "a"}, {"frame": 10, "text": "b"}, {"frame": 10, "text": "c", "integer": 1},
               {"frame": 30, "text": "d"}],
    "parts": [{"name": "root", "y": 5},
              {"name": "hand", "parent": 0, "x": [[0, 0], [10, 100], [30, 200, "in"]], "visible": [[0, 1], [25, 0]]}]},
  "a/sparks": {"frames": 1, "parts": [{"name": "one", "particle": true}, {"name": "two", "particle": true},
                                      {"name": "rider", "parent": 1}]}}})";

class AnimTest : public SceneTest {
protected:
    AnimTest() {
        // Packs are registered by bare file name, so the folder has to be open for searching
        // before start() is called.
        engine::FileSearch::instance().open(folder.path(), "");
        write("pack.ssbp", kPack);
    }
    // Packs, the fast flag and the effect buffer are set through free functions and belong to no
    // single player, so they have to be reset here or one test would affect the next.
    ~AnimTest() override { anim::reset(); }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before anything reads the file.
    void write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    // The callbacks are attached after play(). The event at frame 0 is heard all the same, because
    // play() does not deliver it; a later tick does.
    anim::Player& start(int loops, const std::string& motion = "a/swing") {
        anim::registerPack("pack.ssbp");
        auto& player = scene.add(engine::create<anim::Player>());
        player.setData("pack");
        player.play(motion, loops);
        // An event with a non-zero integer gets a "1" after its text, so event c is heard as "c1".
        player.setUserDataCallback(
            [this](anim::Player*, const anim::UserData& data) { heard += data.text + (data.integer ? "1" : ""); });
        player.setEndCallback([this](anim::Player*) { heard += "."; });
        return player;
    }

    test::TempFolder folder;
    engine::FaultLog faults;
    std::string heard;
};

TEST_F(AnimTest, EveryKeyFiresOncePerPassWhateverTheTimeStep) {
    // 1/3 s lands right on frame 10, where two events share a frame; 1.7 s crosses the end of a
    // pass in mid-step; 1e6 s has to deliver all three passes in a single tick.
    for (const float step : {0.001f, 1 / 60.0f, 1 / 3.0f, 1.0f, 1.7f, 1e6f}) {
        heard.clear();
        start(3);
        for (float time = 0; time < 4; time += step) director.tick(step);
        EXPECT_EQ(heard, "abc1dabc1dabc1d.") << step;
    }
}

TEST_F(AnimTest, AnEndlessMotionNeverEndsAndTheFastFlagHurriesIt) {
    start(anim::kEndless);
    director.tick(0.5f);
    EXPECT_EQ(heard, "abc1");
    anim::setFast(true);
    // At normal speed 0.7 s would lead from 0.5 s to 1.2 s and add only "da". With the flag, the
    // motion gets past 2.0 s, adding the second d and the third a, but stays short of the b at
    // 2.33 s.
    director.tick(0.7f);
    EXPECT_EQ(heard, "abc1dabc1da");
}

TEST_F(AnimTest, PartsCarryTheirChildrenAndHoldTheLastFrame) {
    anim::Player& player = start(1);
    EXPECT_EQ(player.size(), engine::Size(40, 60));
    EXPECT_EQ(player.part("foot"), nullptr);
    const engine::Node& coin = player.part("hand")->add(engine::create<engine::Node>());

    // The ticks stop at frames 5, 10, 15 and 20. Up to frame 10 x grows evenly to 100; after that
    // it eases in with the square of the progress. Frame 15 is a quarter of the way, so x is 100 +
    // 100 * 0.0625 = 106.25, and frame 20 gives 125.
    for (const float x : {50, 100, 106, 125}) {
        director.tick(5 / 30.0f);
        EXPECT_NEAR(coin.toWorld({}).x, x, 0.3);
        EXPECT_TRUE(coin.isShown());
    }
    // Far past the end, the last frame holds: x 200 from the hand and y 5 from the root. The
    // hand's visibility key at frame 25 hides the coin too, though the coin has no key of its own.
    director.tick(9);
    EXPECT_EQ(coin.toWorld({}), engine::Vec2(200, 5));
    EXPECT_FALSE(coin.isShown());
}

TEST_F(AnimTest, ACallbackMayRemoveThePlayerOrChangeItsMotion) {
    // The action runs before the text is noted, so the callback still uses its captures and the
    // event after the player was removed or its callback replaced. Both must stay alive until the
    // callback returns.
    const auto hearThen = [this](auto act) {
        return [this, act](anim::Player* player, const anim::UserData& data) {
            act(*player);
            heard += data.text;
        };
    };
    const engine::Weak<anim::Player> removed = start(1);
    removed->setUserDataCallback(hearThen([](anim::Player& player) {
        player.removeFromParent();
        player.setUserDataCallback(nullptr);
    }));
    director.tick(5);
    EXPECT_EQ(heard, "a");
    EXPECT_FALSE(removed);

    heard.clear();
    // Changing the motion at event a drops b, c and d of the old one. The new motion has no
    // events, so only its end adds a dot.
    start(1).setUserDataCallback(hearThen([](anim::Player& player) { player.play("a/sparks", 1); }));
    director.tick(5);
    director.tick(5);
    EXPECT_EQ(heard, "a.");

    heard.clear();
    // This replaces the callback from start(), hence no dots. The first end swaps in a second
    // callback and replays the motion; the second end removes the player, so later ticks add
    // nothing.
    start(1).setEndCallback([](anim::Player* player) {
        player->setEndCallback([](anim::Player* again) { again->removeFromParent(); });
        player->play(player->motionName(), 1);
    });
    for (int i = 0; i < 3; ++i) director.tick(5);
    EXPECT_EQ(heard, "abc1dabc1d");
}

TEST_F(AnimTest, AMissingMotionIsAFaultButStillEnds) {
    EXPECT_EQ(start(1, "a/none").frameCount(), 0);
    EXPECT_TRUE(faults.mentions("pack.ssbp: no motion a/none"));
    // There is nothing to play, yet the end is still reported, so code that waits for it is not
    // left hanging.
    frames(2);
    EXPECT_EQ(heard, ".");
}

TEST_F(AnimTest, ParticlesBeyondTheEffectBufferAreLeftOutUntilThereIsRoom) {
    // Each sparks motion wants two particle parts. The first player takes two of the three places
    // and the second gets one, for "one". "two" is left out, and "rider" goes with it as its
    // child.
    anim::reserveEffectBuffer(3);
    anim::Player& first = start(anim::kEndless, "a/sparks");
    anim::Player& second = start(anim::kEndless, "a/sparks");
    EXPECT_TRUE(second.part("one"));
    EXPECT_FALSE(second.part("two") || second.part("rider"));

    first.removeFromParent();
    // With the first player gone, only one place is in use, so the next player gets both of its
    // particles.
    frames(1);
    EXPECT_TRUE(start(anim::kEndless, "a/sparks").part("rider"));
}

TEST_F(AnimTest, APackIsReadAgainOnlyAfterTheAssetsChange) {
    anim::Player& old = start(1);
    write("shared.ssbp", R"({"motions": {"a/swing": {"frames": 7}}})");
    write("pack.ssbp", R"({"base": "shared.ssbp"})");
    // The file has changed on disk, but the pack already read stays in use until the search is
    // invalidated.
    EXPECT_EQ(start(1).frameCount(), 30);

    engine::FileSearch::instance().invalidate();
    EXPECT_EQ(start(1).frameCount(), 7);
    frames(1);
    // A running player keeps the motion data it started with, even after its pack has been read
    // anew.
    EXPECT_EQ(old.frameCount(), 30);
    EXPECT_THAT(faults.messages(), ElementsAre());
}

TEST_F(AnimTest, ABrokenPackIsAFaultThatNamesTheFileAndThePlace) {
    // Wraps the given fields in an otherwise valid pack with one part, so that the fields are the
    // only thing to complain about.
    const auto withPart = [](const std::string& fields) {
        return R"({"motions": {"m": {"frames": 5, "parts": [{"name": "p", )" + fields + "}]}}}";
    };
    const std::pair<std::string, std::string> cases[] = {
        {std::string(kPack, 120), "line 3"},
        {"[]", "neither motions nor a base"},
        {R"({"base": "bad.ssbp"})", "its base"},
        {R"({"motions": {"m": {"frames": 0}}})", R"(motion "m": "frames")"},
        {R"({"motions": {"m": {"frames": 5, "fps": 0}}})", "fps"},
        {R"({"motions": {"m": {"frames": 5, "events": [{"frame": 6, "text": "late"}]}}})", "events"},
        {R"({"motions": {}, "pictures": {"q": {"image": "q.png", "rect": [1, 2]}}})", R"(picture "q": "rect")"},
        {withPart(R"("parent": 0)"), R"(part "p": "parent")"},
        {withPart(R"("x": [[3, 0], [1, 0]])"), "out of order"},
        {withPart(R"("x": [[0, 1e99]])"), "needs a number"},
        {withPart(R"("x": [[0, 0, "wobbly"]])"), "unknown easing"},
        {withPart(R"("picture": "ghost")"), "ghost"},
    };
    for (const auto& [text, complaint] : cases) {
        const engine::FaultLog log;
        write("bad.ssbp", text);
        // The same file name serves each case, so without this an earlier reading could stand in
        // for the new text.
        engine::FileSearch::instance().invalidate();
        EXPECT_FALSE(anim::registerPack("bad.ssbp")) << text;
        // Exactly one fault per broken pack is allowed, and it starts with the file name.
        EXPECT_THAT(log.messages(),
                    ElementsAre(testing::AllOf(testing::StartsWith("bad.ssbp: "), testing::HasSubstr(complaint))));
    }
    EXPECT_FALSE(anim::registerPack("absent.ssbp"));
    EXPECT_TRUE(faults.mentions("absent.ssbp"));
}

}  // namespace
