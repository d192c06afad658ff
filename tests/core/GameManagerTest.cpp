/*
 * Tests the game's shared state in a running session: footer, pages, popups and battles, the
 * player records filled from server answers, energy and absence times, and the login with its
 * tutorial, season and presents. Screen tests step the session after a change before they look at
 * what is shown. Record tests pass an answer to sync() and read the records back. The login tests
 * begin without a login, because they first prepare the store or the master data.
 */
#include "Game/GameManager.h"
#include "Game/LoginSession.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "Game/TutorialState.h"

#include <gmock/gmock.h>

#include "Game/HeaderBar.h"
#include "Game/Story/StoryStarts.h"
#include "System/Popup.h"
#include "System/TimeUtils.h"
#include "System/UserDefaultCache.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class GameManagerTest : public LoggedInTest {
protected:
    void SetUp() override {
        LoggedInTest::SetUp();
        game().changeMode(Mode::Empty);
    }

    // dataSync has to return true even for an answer it can take nothing from, such as "not json",
    // since those go through here too.
    static void sync(const std::string& answer) { EXPECT_TRUE(playerRecords().dataSync(answer)); }
};

TEST_F(GameManagerTest, TheFooterSwitchesTheModeAndMovesItsHighlight) {
    session.tap("footer/menu_5");
    EXPECT_EQ(game().getMode(), Mode::Menu);
    EXPECT_EQ(session.picture("footer/menu_5"), "ota_ui_footericon_menu2.png");

    // Held weakly to see whether the page survives: a tap on the current mode leaves it alone,
    // while a change of mode has destroyed it a step later.
    const Weak<Layer> page = screens().openPage<Layer>("編成");
    session.tap("footer/menu_5");
    EXPECT_TRUE(page) << "the current mode's button rebuilds nothing";

    session.tap("footer/menu_3");
    session.step();
    EXPECT_FALSE(page);
    EXPECT_EQ(session.picture("footer/menu_5"), "ota_ui_footericon_menu1.png");
    EXPECT_FALSE(game().root().at("header").isVisible());
    EXPECT_EQ(session.store("mode"), "6");
}

TEST_F(GameManagerTest, AHeldFooterWaitsForItsPageAndItsPopupsAndForgetsATapWhenThePageGoes) {
    bool busy = true;
    Layer& holder = screens().openPage<Layer>("育成ホーム");
    // The function is asked again while a tap waits, so it reads busy by reference and the test
    // can end the wait by changing the variable.
    game().holdFooter(holder, [&busy] { return busy; });
    session.tap("footer/menu_5");
    Layer& story = create<Layer>();
    screens().setPopup(story, false, false);
    session.step(2);
    EXPECT_EQ(game().getMode(), Mode::Empty);
    EXPECT_TRUE(game().isFooterWaiting());

    busy = false;
    session.step(2);
    EXPECT_EQ(game().getMode(), Mode::Empty) << "the step's story is still open";
    screens().removeNode(story);
    session.step();
    EXPECT_EQ(game().getMode(), Mode::Menu);

    // A tap held by a page that something else took away is not made later.
    busy = true;
    Layer& other = screens().openPage<Layer>("育成ホーム");
    game().holdFooter(other, [&busy] { return busy; });
    session.tap("footer/menu_0");
    screens().removeNode(other);
    busy = false;
    session.step(2);
    EXPECT_EQ(game().getMode(), Mode::Menu);
    EXPECT_FALSE(game().isFooterWaiting());
}

TEST_F(GameManagerTest, OnlyTheTopPageShowsAndGivesTheTitleAndTheHelpLine) {
    Layer& lower = screens().openPage<Layer>("ホーム");
    const Weak<Layer> upper = screens().openPage<Layer>("卒業");
    session.wait(1);
    EXPECT_FALSE(lower.isVisible());
    EXPECT_EQ(session.text("page_title/title"), "卒業");
    EXPECT_EQ(session.text("footer/help"), "卒業させるヲタを選んでください");

    upper->setTag(kUntitledPage);
    session.step();
    EXPECT_FALSE(session.visible("page_title"));

    screens().removeNode(*upper);
    // Removal takes the page out of the scene at once, but the object lives until a later step, so
    // a live pointer does not mean that the page is still on the screen.
    ASSERT_TRUE(upper);
    EXPECT_FALSE(upper->isInScene());
    session.step(2);
    EXPECT_FALSE(upper);
    EXPECT_TRUE(lower.isVisible());
    EXPECT_EQ(session.text("page_title/title"), "ホーム");
}

TEST_F(GameManagerTest, ABattleHidesPagesAndPopupsUntilItIsRemoved) {
    Layer& page = screens().openPage<Layer>("対戦確認");
    Popup& dialog = showNotice("確認", "出撃します");
    Layer& battle = create<Layer>();
    screens().setBattle(battle);
    session.step();
    EXPECT_TRUE(battle.isShown());
    EXPECT_FALSE(page.isShown() || dialog.isShown());

    screens().removeBattleNode(battle);
    session.step();
    EXPECT_TRUE(page.isShown() && dialog.isShown());
}

// The dialog below shows again once the one above is gone, but not while a battle that began meanwhile stands over
// it; a dialog over the battle covers only dialogs.
TEST_F(GameManagerTest, ADialogHidesTheOneBelowItUntilItIsGoneAndNoBattleStandsOverIt) {
    Popup& sortie = showNotice("対戦確認", "相手を選んでください");
    Popup& team = showNotice("相手", "対戦しますか？");
    session.step();
    EXPECT_TRUE(team.isShown());
    EXPECT_FALSE(sortie.isShown());

    Layer& battle = create<Layer>();
    screens().setBattle(battle);
    team.close();
    session.step();
    EXPECT_FALSE(sortie.isShown());
    // Dialogs opened after the battle lie over it: the question hides the menu below it but not
    // the battle.
    Popup& menu = showNotice("バトルメニュー", "");
    Popup& question = showNotice("降参確認", "降参しますか?");
    session.step();
    EXPECT_TRUE(battle.isShown() && question.isShown());
    EXPECT_FALSE(menu.isShown());
    question.close();
    session.step();
    EXPECT_TRUE(menu.isShown());
    EXPECT_FALSE(sortie.isShown());

    menu.close();
    screens().removeBattleNode(battle);
    session.step();
    EXPECT_TRUE(sortie.isShown());
}

TEST_F(GameManagerTest, AnAnswerChangesOnlyWhatItHoldsInTheRightType) {
    const UserData before = playerRecords().getUserData();
    // The first four answers hold nothing usable: no JSON, no object, nulls, and a text in place
    // of a list. From the last one userCoin 500 is taken, while the level, sent as the text "9",
    // is not.
    for (const char* answer : {"not json", "[1]", R"({"userdata":null,"userchara":null})", R"({"userchara":"x"})",
                               R"({"userdata":{"userCoin":500,"userLevel":"9","userName":7,"other":1}})"}) {
        sync(answer);
    }
    EXPECT_EQ(playerRecords().getUserData().userCoin, 500);
    EXPECT_EQ(playerRecords().getUserData().userLevel, before.userLevel);
    EXPECT_EQ(localStore().getStringForKey("save_user_id"), before.loginId);
    EXPECT_THAT(playerRecords().getCharaMap(), SizeIs(5));
}

TEST_F(GameManagerTest, ANumberOutsideWhatTheServerCanSendIsNotTaken) {
    const UserData before = playerRecords().getUserData();
    // Each value lies outside its field's range, from a negative coin count to the largest int for
    // userExp. The fields keep their old values; nothing is clamped to the nearest limit.
    sync(R"({"userdata":{"userEnergy":-2147483648,"userLevel":0,"userCoin":-1,"userFreePoint":1000000000,
             "userRankLoseCount":-3,"userEnergyTime":-5,"userExp":2147483647}})");
    game().energy_update();
    const UserData& after = playerRecords().getUserData();
    EXPECT_EQ(std::vector({after.userEnergy, after.userLevel, after.userCoin, after.userFreePoint,
                           after.userRankLoseCount, after.userEnergyTime, after.userExp}),
              std::vector({before.userEnergy, before.userLevel, before.userCoin, before.userFreePoint,
                           before.userRankLoseCount, before.userEnergyTime, before.userExp}));

    // A new record has no old value to keep, so a refused level of 256 or a negative mid reads as
    // the type's default.
    sync(R"({"userchara":[{"objectId":"a","mid":-1,"lv":256}],"usergoods":[{"objectId":"b","mid":-7}]})");
    EXPECT_EQ(playerRecords().getCharaData("a").level, UserCharaData{}.level);
    EXPECT_EQ(playerRecords().getCharaData("a").masterId, UserCharaData{}.masterId);
    EXPECT_EQ(playerRecords().getGoods("b").masterId, UserGoodsData{}.masterId);
}

TEST_F(GameManagerTest, CharactersAreReplacedAndLeaveTheDecksWhenNoLongerOwned) {
    playerRecords().addDeck(0, "kept");
    ASSERT_TRUE(playerRecords().isNewChara(21));
    // The list replaces the characters of the login, and its entry 5, which is no object, is
    // skipped. The empty part of "12,,7" is dropped, while "3,4" is filled up with zeros to six
    // training levels; further down, eight levels are cut to six.
    sync(R"({"userchara":[{"objectId":"kept","mid":21,"lv":4,"card":"12,,7","tr_lv":"3,4"},5]})");

    ASSERT_THAT(playerRecords().getCharaMap(), SizeIs(1));
    const UserCharaData chara = playerRecords().getCharaData("kept");
    EXPECT_THAT(chara.cardIds, ElementsAre(12, 7));
    EXPECT_THAT(chara.traningLevels, ElementsAre(3, 4, 0, 0, 0, 0));
    EXPECT_FALSE(playerRecords().isNewChara(21));
    // The character that stood in slot 0 is no longer owned. Its slot is emptied, in the store
    // too, and "kept" stays in slot 1 instead of moving up.
    EXPECT_THAT(playerRecords().getDeck().decks[0], ElementsAre("", "kept", "", "", ""));
    EXPECT_EQ(session.store("deck_0_0"), "");

    sync(R"({"userchara":[{"objectId":"kept","tr_lv":"1,2,3,4,5,6,7,8"}]})");
    EXPECT_THAT(playerRecords().getCharaData("kept").traningLevels, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(GameManagerTest, EachFriendGoesToExactlyOneList) {
    const std::string answer = R"({"userfriends":[
        {"user_friend_obj_id":"a","block":1,"enable":1}, {"user_friend_obj_id":"b","enable":1,"receive":1,"rank":3},
        {"user_friend_obj_id":"c","receive":1,"name":"マコ"}, {"user_friend_obj_id":"d"}]})";
    sync(answer);
    // The second, equal answer must replace the lists; if it added to them, each would hold its
    // friend twice.
    sync(answer);
    // Block outweighs enable, and enable outweighs receive: a is blocked although enabled, b is a
    // friend although it also has receive, c has receive alone, and d, with no flag, is the one
    // still waiting.
    EXPECT_THAT(playerRecords().getFriendBlockList(), ElementsAre(UserFriendData{"a"}));
    EXPECT_THAT(playerRecords().getFriendList(), ElementsAre(UserFriendData{"b", "", "", 3}));
    EXPECT_THAT(playerRecords().getFriendAgreeList(), ElementsAre(UserFriendData{"c", "マコ"}));
    EXPECT_THAT(playerRecords().getFriendAgreeWaitList(), ElementsAre(UserFriendData{"d"}));
}

TEST_F(GameManagerTest, EnergyComesBackAPointEveryThreeMinutesUpToTheMaximum) {
    // The maximum is 15 here. After 400 s, 10 gains 400 / 180 = 2 points with 40 s left over, so
    // the next is due in 140. A start 3600 s in the future gives nothing and puts the next point
    // 3780 s away.
    struct Case {
        int energy, secondsAgo, expected, nextDueIn;
    };
    UserData& user = playerRecords().getUserData();
    // The 40 s already waited of the third period count towards it; reaching the maximum, or standing above it,
    // starts afresh.
    for (const auto [energy, secondsAgo, expected, nextDueIn] : {Case{10, 179, 10, 1},
                                                                 {10, 400, 12, 140},
                                                                 {14, 86400, 15, 180},
                                                                 {20, 86400, 20, 180},
                                                                 {10, -3600, 10, 3780}}) {
        user.userEnergy = energy;
        user.userEnergyTime = currentTime() - secondsAgo;
        game().energy_update();
        EXPECT_EQ(user.userEnergy, expected) << secondsAgo;
        EXPECT_EQ(user.userEnergyTime + 180 - currentTime(), nextDueIn) << secondsAgo;
    }
}

TEST_F(GameManagerTest, AnAbsenceCountsForAtMostTwelveHours) {
    for (const auto& [away, counted] : {std::pair{90, 90}, {20 * 3600, 43200}}) {
        session.background();
        // The clock moves between leaving and returning, the span that is measured. Ninety seconds
        // count in full, while 20 hours, 72000 s, are cut to 43200.
        session.setClock(currentTime() + away);
        session.foreground();
        EXPECT_NEAR(game().getSecondsAway(), counted, 1);
    }
}

TEST_F(GameManagerTest, TheTrainingTutorialIsDueOnlyWhileTheHeroIsUntouched) {
    localStore().setBoolForKey("traning_tutorial", false);
    EXPECT_TRUE(tutorialState().isTutorialTraning());
    // Level 2 on the character with mid 0 is enough to end the tutorial, and its flag in the
    // store, cleared above, is then found set.
    sync(R"({"userchara":[{"objectId":"a","mid":7,"lv":1},{"objectId":"b","mid":0,"lv":2}]})");
    EXPECT_FALSE(tutorialState().isTutorialTraning());
    EXPECT_TRUE(localStore().getBoolForKey("traning_tutorial"));
}

TEST_F(GameManagerTest, AStoryThatWasSeenEndsAtOnce) {
    localStore().setBoolForKey("story_3", true);
    // This differs from the 0 expected below, which therefore proves that the callback ran, and
    // ran before storyStart returned.
    int choice = -1;
    storyStart(
        3, [&](int value) { choice = value; }, false);
    EXPECT_EQ(choice, 0);
    EXPECT_TRUE(screens().isNoPopup());
}

using LoginTest = GameTest;

TEST_F(LoginTest, TheTutorialResumesAtItsStoredStepAndStopsAtItsEnd) {
    session.setStore("tutorial", kTutorialTraning);
    play("game.log_in{tutorials = true}");
    EXPECT_EQ(game().getMode(), Mode::Traning);
    EXPECT_TRUE(tutorialState().tutorialOverlay().isVisible());

    tutorialState().addSubTutorial();
    for (int step = 0; step < 3; ++step) tutorialState().addTutorial();
    game().tutorialMain();
    EXPECT_EQ(session.store("tutorial"), "9");
    EXPECT_EQ(tutorialState().getSubTutorial(), 0);
    EXPECT_FALSE(tutorialState().tutorialOverlay().isVisible());
}

TEST_F(LoginTest, ANewSeasonIsFoundInFreshlyLoadedMasterDataAndReportedOnce) {
    // Row 1 covers the test's clock and ends less than thirty days later, so moving the clock by
    // 30 days lands in row 2. The first login there sends pvpchange 1 and the next one 0 again.
    // Earlier logins leave their requests in the list, so the last one is read.
    play(R"lua(
        local function season_changed_at_login()
          restart()
          game.log_in()
          local sent = requests("login.js")
          return sent[#sent].param.pvpchange
        end
        change_master([[DROP TABLE IF EXISTS pvp_rank_rule; CREATE TABLE pvp_rank_rule(id, start_day_time, end_day_time);
          INSERT INTO pvp_rank_rule VALUES (0, '2020/01/01 0:00:00', '2021/01/01 0:00:00'),
            (1, '2021/01/01 0:00:00', '2027/02/01 0:00:00'), (2, '2027/02/01 0:00:00', '2037/01/01 0:00:00')]])
        game.log_in()
        assert(store("pvp_rank") == 1 and season_changed_at_login() == 0)
        set_clock(now() + 30 * 86400)
        assert(season_changed_at_login() == 1 and season_changed_at_login() == 0))lua");
    EXPECT_EQ(loginSession().getPvpNowRank(), 2);
}

TEST_F(LoginTest, PresentsWaitWhileTheyAreNewUnexpiredAndMeantForThisPlayer) {
    // Present 0 is not newer than userPresentId 0, 2 has expired, and 4 points to a list without
    // "me". Present 1 has -1 in place of a list and is for everyone, and 3 points to a list that
    // names "me", so 1 and 3 are left.
    play(R"lua(
        change_master([[DROP TABLE IF EXISTS present_box; DROP TABLE IF EXISTS present_user_list;
          CREATE TABLE present_box(id, end_time, present_user_list_id); CREATE TABLE present_user_list(id, name_list);
          INSERT INTO present_user_list VALUES (0, 'other,me'), (1, 'someone');
          INSERT INTO present_box VALUES (0, '2037/01/01 0:00:00', -1), (1, '2037/01/01 0:00:00', -1),
            (2, '2020/01/01 0:00:00', -1), (3, '2037/01/01 0:00:00', 0), (4, '2037/01/01 0:00:00', 1)]])
        game.log_in())lua");
    playerRecords().getUserData().objectId = "me";
    playerRecords().getUserData().userPresentId = 0;
    EXPECT_THAT(playerRecords().getWaitingPresents(), ElementsAre(1, 3));
}

}  // namespace
