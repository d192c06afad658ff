/*
 * Tests a character's jumps, card motion, runs and speech. SetUp replaces two master tables with a
 * few rows, logs in, and puts the character under a node at a known place. Each test starts an
 * action and waits for the character to be ready, or for a fixed time, before it looks at the
 * result.
 */
#include "Game/Actors/Chara.h"

#include "Game/ScreenStack.h"
#include "tests/support/GameTest.h"

namespace {

constexpr Vec2 kPlace{200, 400};

class CharaTest : public GameTest {
protected:
    void SetUp() override {
        play(R"lua(
            change_master([[DROP TABLE IF EXISTS behavior; CREATE TABLE behavior(id, name, anime);
              INSERT INTO behavior VALUES (0, 'どつく', 0);
              DROP TABLE IF EXISTS comment; CREATE TABLE comment(id, chara, space, text);
              INSERT INTO comment VALUES (0, 1, '-1', 'あ'), (1, 0, '2,-1', 'い'), (2, 0, '3', 'う')]])
            set_store("tutorial", -1)  -- no such step, so the login opens no screen
            game.log_in{tutorials = true})lua");
        Node& place = screens().openPage<Layer>("舞台").add(create<Node>());
        place.setPosition(kPlace);
        chara = place.add(create<Chara>());
        chara->Setting(0, false, 0);
    }

    void waitUntilReady() {
        // Checked first, so that an action which never began does not pass as one that has
        // finished.
        EXPECT_FALSE(chara->isReady());
        session.waitUntil([this] { return chara->isReady(); }, "the character to be ready");
    }

    Weak<Chara> chara;
};

TEST_F(CharaTest, ItJumpsOutPlaysTheCardAndJumpsBackBusyAllTheWay) {
    chara->setFrontPosition(0, {320, 420});
    waitUntilReady();
    EXPECT_EQ(session.text("ballon/text"), "どつく");

    int keys = 0;
    chara->behavior(0, [&](anim::Player*, const anim::UserData&) { ++keys; });
    waitUntilReady();
    EXPECT_GT(keys, 0);
    EXPECT_EQ(chara->at<anim::Player>("player").motionName(), "chara_anim/base_loop");

    chara->setDefaultPosition();
    waitUntilReady();
    EXPECT_EQ(chara->parent()->position(), kPlace);
    session.waitGone("ballon", 2);
}

TEST_F(CharaTest, ItFacesWhereItRunsAndThenEntersItsNextState) {
    chara->setNextAi(2);
    chara->run({-80, 0}, 0.5f);
    // A run towards negative x mirrors the figure at once, before any step has moved it.
    EXPECT_EQ(chara->at("player").scale().x, -1);
    session.wait(0.6);
    EXPECT_EQ(chara->position(), Vec2(-80, 0));
    EXPECT_EQ(chara->getAi(), 2);
}

TEST_F(CharaTest, ItSaysOneLineAtATimeFromThoseOfItsTypeAndSpace) {
    // Row 1 has type 0 and the space list "2,-1"; row 0 also has -1 but belongs to type 1. No row
    // lists space 9, which gives -1.
    EXPECT_EQ(chara->choiceComment(-1), 1);
    EXPECT_EQ(chara->choiceComment(9), -1);

    chara->ballon("はい", 3);
    chara->ballon("今日も推しが尊い！", 3);
    session.wait(0.5);
    EXPECT_EQ(session.findAll("ballon").size(), 1u);
    EXPECT_GT(chara->at("ballon/bg").size().width, chara->at("ballon/text").size().width);
}

}  // namespace
