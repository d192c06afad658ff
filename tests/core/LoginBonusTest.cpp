/*
 * Plays the login bonuses through a logged-in session. The stored time and counters are set as if
 * the last claim lay in the past, the check opens the popups, and scripted button presses claim
 * them. Results are read from the player's records and from the store.
 */
#include "Game/LoginBonus.h"

#include "Game/GameManager.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "System/UserDefaultCache.h"
#include "tests/support/GameTest.h"

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

class LoginBonusTest : public LoggedInTest {
protected:
    void offerAfter(int dailyRow, int cumulativeDays) {
        localStore().setIntegerForKey("day_login_bonus_time", playtest::kDefaultStartTime - kDay);
        localStore().setIntegerForKey("day_login_bonus_count", dailyRow);
        localStore().setIntegerForKey("mix_login_bonus_count", cumulativeDays);
        game().loginBonusCheck();
        session.wait(0.5);
    }

    void claim() { play("game.choose('取得する') wait_for{text = '報酬をゲットしました！'} game.choose('閉じる')"); }
};

TEST_F(LoginBonusTest, TheDailyRowGoesOnByCalendarDaysAndStartsOverAfterAGapOrAWeek) {
    constexpr int kNoon = playtest::kDefaultStartTime;
    // From noon, 11 hours back is still the same day and 13 hours back is yesterday, so row 3 goes
    // on to 4.
    EXPECT_EQ(dailyBonusRow(kNoon, kNoon - 11 * kHour, 3), std::nullopt);
    EXPECT_EQ(dailyBonusRow(kNoon, kNoon - 13 * kHour, 3), 4);
    // Rows run from 0 to 6, so the day after row 6 starts over at 0. So does 37 hours back, which
    // is 23:00 two days ago.
    EXPECT_EQ(dailyBonusRow(kNoon, kNoon - kDay, 6), 0);
    EXPECT_EQ(dailyBonusRow(kNoon, kNoon - 37 * kHour, 3), 0);
    EXPECT_EQ(dailyBonusRow(kNoon, 1, 0), 0);
}

TEST_F(LoginBonusTest, BothBonusesAreGrantedOnceADay) {
    offerAfter(1, 0);
    EXPECT_EQ(session.text("popup/title/text"), "累計ログインボーナス");
    claim();
    EXPECT_EQ(playerRecords().getUserData().userFreePoint, 350);

    play("game.choose('報酬確認') wait_for{contains = '7日目：'} tap_when_ready('close_button')");
    EXPECT_EQ(session.text("popup/name"), "コインx1000のログイン報酬");
    claim();
    EXPECT_EQ(playerRecords().getUserData().userCoin, 1000);
    EXPECT_EQ(session.store("day_login_bonus_count"), "2");
    EXPECT_EQ(session.store("mix_login_bonus_count"), "1");

    // The claims have moved the stored time on, so a second check on the same day opens nothing.
    game().loginBonusCheck();
    EXPECT_TRUE(screens().isNoPopup());
}

TEST_F(LoginBonusTest, AClaimThatIsGivenUpIsOfferedAgain) {
    // A count of 9999 lies past the last cumulative bonus, which leaves the daily one alone on
    // screen.
    offerAfter(0, 9999);
    play("replace_next_answer{status = 500} game.choose('取得する') game.choose('キャンセル')");
    EXPECT_TRUE(screens().isNoPopup()) << "the cumulative bonuses have run out";

    game().loginBonusCheck();
    EXPECT_EQ(session.text("popup/name"), "萌石x10のログイン報酬");
}

}  // namespace
