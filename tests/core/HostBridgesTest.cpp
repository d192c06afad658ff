/*
 * Checks the bridges between the game and its host by making the test fixture the host itself.
 * Calls going out, such as log lines, alerts and event tokens, land in two members, log and calls,
 * where a test reads them back. Clicks come in the other way, through host::listener(), and reach
 * game code only when the posted work is run.
 */
#include <gmock/gmock.h>

#include "System/AdUtils.h"
#include "System/AlertViewManager.h"
#include "System/DBData.h"
#include "System/HostListener.h"
#include "System/Log.h"
#include "System/UserDefaultCache.h"
#include "core/MainThread.h"
#include "tests/support/GameData.h"

using test::GameData;
using testing::ElementsAre;

namespace {

class HostBridges : public testing::Test, public host::Host {
protected:
    // The current host is global, so the destructor must clear it again or later code would call
    // into a destroyed fixture.
    HostBridges() { host::setCurrent(this); }
    ~HostBridges() override { host::setCurrent(nullptr); }

    void clash_log(const std::string& userId, const std::string& line) override { log += userId + "|" + line + "\n"; }
    void sendAdjustEvent(const std::string& token) override { calls.push_back(token); }
    void showAlert(const std::string&, const std::string&, const std::optional<std::string>& second,
                   const std::string& first, const std::optional<std::string>& third, int id) override {
        // An absent button is written as "-", so "ab-1" reads as buttons a and b, no third, id 1.
        calls.push_back(first + second.value_or("-") + third.value_or("-") + std::to_string(id));
    }

    GameData data;
    HostListener listener;
    std::string log;
    std::vector<std::string> calls;
};

TEST_F(HostBridges, TheLogNeverHoldsTheLoginId) {
    gameLog("before");
    EXPECT_EQ(log, "|before\n");

    localStore().setStringForKey("save_user_id", "0123456789abcdef");
    gameLog("id 0123456789abcdef again 0123456789abcdef");
    EXPECT_THAT(log, testing::EndsWith("|id *** again ***\n"));
    // Half of the id is searched for in the whole log, so the user column before the "|" may not
    // carry it either.
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("01234567")));
}

TEST_F(HostBridges, EachAlertAnswersItsOwnCallbackOnceOnTheMainThread) {
    using Count = AlertViewManager::ButtonCount;
    std::vector<int> heard;
    const auto hear = [&](int dialog) {
        return [&, dialog](AlertViewManager::ButtonType button) { heard.push_back(dialog + static_cast<int>(button)); };
    };
    AlertViewManager& alerts = *AlertViewManager::getInstance();
    alerts.showAlertView("", "", hear(10), Count::One, "a", "b", "c");
    alerts.showAlertView("", "", hear(20), Count::Two, "a", "b", "c");
    alerts.showAlertView("", "", nullptr, Count::Three, "a", "b", "c");
    // The alert without a callback is shown with id -1, hence "abc-1", and uses up no number.
    EXPECT_THAT(calls, ElementsAre("a--0", "ab-1", "abc-1"));

    // Only the first 1 and the 0 count, giving 20 + 1 and 10 + 1. The repeated 1, the -1 and the
    // unknown 7 are ignored.
    for (int id : {1, 1, -1, 7, 0}) host::listener().onClickCallback(1, id);
    EXPECT_TRUE(heard.empty());
    engine::runPostedWork();
    EXPECT_THAT(heard, ElementsAre(21, 11));
}

TEST_F(HostBridges, OnlyAKnownTagHasAToken) {
    host::setSettings({.eventTokens = {{"GAMEPLAY", "tok123"}}});
    AdUtils::sendAdjustEvent("GAMEPLAY");
    AdUtils::sendAdjustEvent("OTHER");
    // An unknown tag still reaches the host, with an empty token.
    EXPECT_THAT(calls, ElementsAre("tok123", ""));
    EXPECT_EQ(log, "|GAMEPLAY\n|OTHER\n");
}

TEST_F(HostBridges, WithoutAHostEverythingIsNeutral) {
    host::setCurrent(nullptr);
    AdUtils::showMovieEnd();
    EXPECT_FALSE(AdUtils::loadMovieCheck());
    EXPECT_EQ(DBData::createUserId(), "ng");
}

}  // namespace
