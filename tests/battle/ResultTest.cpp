/*
 * Opens the result screen after a battle with fixed rewards and checks the numbers counted up, the
 * reward slots and what happens before the screen closes. A test first rewrites the masters and
 * logs in through logIn, then builds the screen with open, then drives it with Lua snippets. The
 * member `ends` counts how often the end action ran, which shows whether a story held it back. The
 * last test needs no screen and calls the level calculation directly.
 */
#include "Game/Battle/SpotResult.h"
#include "Game/ScreenStack.h"
#include "tests/support/GameTest.h"

namespace {

class ResultTest : public GameTest {
protected:
    /// The masters that the screen reads, in round numbers.
    void logIn(const std::string& moreSql = {}) {
        // The masters are changed before the login. moreSql lands inside a Lua long string, so it
        // must not contain two closing square brackets in a row.
        play(
            "change_master([[UPDATE user SET exp = 100; DELETE FROM tips;"
            "UPDATE spot_enemy SET power = 5, intel = 0, physical = 40, appearance = 0, delusion = 1 WHERE id = 0;" +
            moreSql + "]]) game.log_in()");
    }

    spotResult& open(bool win, const std::vector<int>& goods = {}, const std::vector<int>& charas = {}) {
        UserData user;
        // With 100 experience per level, 90 + 130 = 220 pays for two levels: a win ends at level 5
        // with 20 left and 80 to go. A loss stays at level 3 with 10 to go.
        user.userLevel = 3;
        user.userExp = 90;
        auto& screen = screens().openFading<spotResult>("リザルト");
        screen.setStage({.stage = 0, .spot = 0, .spotEnemy = 0});
        screen.Setting(user, "不良ヲタに勝利した!", 130, 300, goods, charas, win);
        screen.setEndAction([this] { ++ends; });
        return screen;
    }

    void expectTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
        // Path and text are pasted between single quotes, so neither may contain one.
        for (const auto& [path, text] : texts) play("require('expect').text('" + path + "', '" + text + "')");
    }

    int ends = 0;
};

TEST_F(ResultTest, AWinCountsEverythingUpAndPutsCharactersAfterGoods) {
    logIn();
    const spotResult& screen = open(true, {1, 2}, {40});
    play(
        "sounds() wait(6) local levels = 0 for _, se in ipairs(sounds()) do "
        "  if se == '52' then levels = levels + 1 end end assert(levels == 2, levels)");
    expectTexts({{"bg_coin/coin", "300"},
                 {"get_exp", "130"},
                 {"exp_head/level", "3"},
                 {"next_level", "5"},
                 {"next_exp", "80"},
                 {"param_0", "5"},
                 {"param_2", "40"}});

    // A slot has a button for goods and another for a character, and shows one at most. Two goods
    // fill slots 0 and 1, the character follows in slot 2, and slots 3 and 4 stay empty.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(screen.at(sret("goods/goods/button_%d/button/button", slot)).isVisible(), slot < 2);
        EXPECT_EQ(screen.at(sret("goods/chara/button_%d/button/button", slot)).isVisible(), slot == 2);
    }
    EXPECT_EQ(screen.at("goods/chara/button_2/button/button/icon").color(), engine::kBlack);

    // A character's details open on a hold only, while goods open theirs on a tap.
    play(
        "tap('chara/button_2/button/button') wait(1) assert(not visible('キャラ詳細'))"
        "hold('chara/button_2/button/button', 0.6) wait_for('キャラ詳細') game.choose('閉じる') wait_gone('キャラ詳細')"
        "tap('goods/button_1/button/button') wait_for('グッズ詳細')");
}

TEST_F(ResultTest, ALossCountsNothing) {
    logIn();
    // The same 130 experience and 300 coins are handed over as for a win; the screen itself must
    // ignore them.
    open(false);
    play("wait(4)");
    expectTexts({{"bg_coin/coin", "0"}, {"get_exp", "0"}, {"next_level", "3"}, {"next_exp", "10"}, {"param_2", "0"}});
    play("tap('go_button') wait_gone('go_button')");
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(screens().isNoPopup());
}

TEST_F(ResultTest, TheEndActionWaitsForTheStoryOfAClearedSpot) {
    logIn();
    open(true).setSpotCleared();
    play("wait(0.5) tap('go_button') wait(1)");
    EXPECT_EQ(ends, 0);
    play("require('story').read() wait_gone('go_button')");
    EXPECT_EQ(ends, 1);
}

TEST_F(ResultTest, ALossPlaysOnlyTipsMeantForHigherLevels) {
    // user_level is an upper bound: at level 3 the first tip is out despite its 100 percent. The
    // second plays every time despite its 1, so percent only weighs the tips that remain against
    // each other.
    logIn("INSERT INTO tips(id, user_level, percent, story_id) VALUES (0, 0, 100, 9999), (1, 50, 1, 54);");
    open(false);
    play("wait(0.5) tap('go_button') wait(1)");
    EXPECT_EQ(ends, 0);
    play("require('story').read() wait_gone('go_button')");
    EXPECT_EQ(ends, 1);
}

TEST_F(ResultTest, ExperienceStopsRaisingTheLevelWhereTheTableEnds) {
    // The cast makes the comparison numeric, since as text '10' sorts before '9'. Rows up to 9
    // remain: levels 8 and 9 cost 100 each, level 10 has no row, and 4800 is left unspent.
    logIn("DELETE FROM user WHERE CAST(id AS INTEGER) > 9;");
    int exp = 5000;
    int level = 8;
    spendExperience(exp, level);
    EXPECT_EQ(level, 10);
    EXPECT_EQ(exp, 4800);
}

}  // namespace
