/*
 * Follows an account from sign-up through logins, rewards, bonuses and presents, by posting
 * requests to a running server and reading the JSON it returns. One script, insentive_add.js,
 * serves several kinds of claim, and the members of a request decide which rule applies: an amount
 * of point marks the debug form, a login time a login bonus, a present id the present box, and
 * what remains has to match a video reward. Time comes from a clock that the tests set themselves,
 * and a key makes a request repeatable. Many tests compare whole dumps, so an unexpected change in
 * any field counts.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/Clock.h"
#include "core/Database.h"
#include "core/Disk.h"
#include "tests/support/ServerFixture.h"

namespace {

using engine::Json;
using testing::ElementsAre;
using LoginScripts = test::ServerFixture;

/// As the debug menu asks for them, which a debugging server grants.
constexpr const char* kHundredCoins = R"("point":"0","free_point":"0","coin":"100")";

TEST_F(LoginScripts, SignUpGivesTheHeroAndFourCommonCharactersOfOtherTypes) {
    const auto player = signUp();
    const Json held = records(player);

    // Until the player chooses a name, the login id stands in for it.
    EXPECT_EQ(held["userdata"]["userName"].asString(), player.loginId);
    EXPECT_EQ(held["userdata"]["userLevel"].asInt(), 1);
    EXPECT_EQ(held["userdata"]["userFreePoint"].asInt(), 300);
    EXPECT_EQ(held["userdata"]["userEnergy"].asInt(), 15);
    EXPECT_EQ(held["userdata"]["userPresentId"].asInt(), -1);
    EXPECT_THAT(column(held["userchara"], "mid"), ElementsAre(0, 7, 9, 10, 11));
    EXPECT_THAT(column(held["userchara"], "lv"), testing::Each(1));
    EXPECT_EQ(held["userchara"][0]["card"].asString(), "1,2,3");
    // The hero was created before the others, which keeps it first when the list is ordered by
    // time.
    EXPECT_LT(held["userchara"][0]["ct"].asInt(), held["userchara"][1]["ct"].asInt());
    for (const char* list : {"usergoods", "userstage", "userfriends"}) EXPECT_EQ(held[list].dump(), "[]");

    // Signing up again with a known id creates nothing and gives no second start: the answer
    // repeats the records held.
    const std::string greedy = R"("os":"android","coin":9,"point":0,"free_point":300,"energy":15)";
    // A login's answer tells the bonuses received besides.
    for (const auto& [name, section] : call(player, "signup.js", greedy).members()) {
        EXPECT_EQ(section.dump(), held[name].dump()) << name;
    }
    EXPECT_TRUE(refuses({.loginId = "ng"}, "signup.js", greedy));
}

TEST_F(LoginScripts, ASignUpOpensTheAccountWithTheServersOwnAmounts) {
    constexpr const char* kCrafted = R"("os":"android","coin":999999,"point":777777,"free_point":888888,"energy":99)";
    // Returns coins, paid stones, free stones and energy, in this order.
    const auto user = [&](const test::SignedUpPlayer& player) {
        const Json held = call(player, "signup.js", kCrafted)["userdata"];
        return std::vector{held["userCoin"].asInt(), held["userPoint"].asInt(), held["userFreePoint"].asInt(),
                           held["userEnergy"].asInt()};
    };
    EXPECT_THAT(user({.loginId = "crafted-sign-up"}), ElementsAre(0, 0, 300, 15));

    // Stopped first, so that the second server can take over both the port and the data folder.
    // The test's calls go to that port and so reach the new server.
    m_server.stop();
    server::Options generous = m_options;
    generous.port = m_server.port();
    generous.starting = {.coins = 1000, .paidStones = 0, .freeStones = 50, .energy = 20};
    server::Server other(generous);
    ASSERT_TRUE(other.start());
    // Needs an id of its own, because a known one would be answered with the amounts of its first
    // sign-up.
    EXPECT_THAT(user({.loginId = "crafted-sign-up-again"}), ElementsAre(1000, 0, 50, 20));
}

TEST_F(LoginScripts, MasterDataThatCannotFillADeckCreatesNoAccount) {
    // Only types 0 and 1 are left, while the deck needs a hero and four characters of other types.
    setMasterTable("chara", {"id", "rare", "type"}, {{"0", "0", "0"}, {"5", "0", "1"}});
    const test::SignedUpPlayer player{.loginId = "new-player"};
    const Json answer = call(player, "signup.js", R"("os":"android","coin":0,"point":0,"free_point":300,"energy":15)");
    EXPECT_EQ(answer["status"].asInt(), 500);
    // An unknown login gives 401, so the failed sign-up has left no half-made account behind.
    EXPECT_EQ(records(player)["status"].asInt(), 401);
}

TEST_F(LoginScripts, ANewSeasonClearsThePeriodsRecordButNotTheRank) {
    const auto player = signUp();
    // The file is opened from outside the server, so the server has to let go of it first, and the
    // test has to close it before the restart.
    m_server.stop();
    engine::Database accounts;
    ASSERT_TRUE(accounts.open(m_options.dataDir + "/accounts.db", engine::Database::Mode::Private));
    accounts.run("UPDATE accounts SET rank = 2, rank_wins = 3, rank_losses = 4");
    accounts.close();
    ASSERT_TRUE(m_server.start());

    // Makes sure that the restarted server has read the changed row; otherwise the zeros below
    // would prove nothing.
    EXPECT_EQ(records(player)["userdata"]["userRankWinCount"].asInt(), 3);
    // The request reports a change of season through pvpchange. The rank stays while wins and
    // losses start again.
    call(player, "login.js", R"("point":0,"pvpchange":1)");
    const Json user = records(player)["userdata"];
    EXPECT_EQ(user["userRank"].asInt(), 2);
    EXPECT_EQ(user["userRankWinCount"].asInt() + user["userRankLoseCount"].asInt(), 0);
}

TEST_F(LoginScripts, RewardsGoToTheCallerAloneAndNeverOverflow) {
    const auto player = signUp();
    const auto other = signUp();
    const std::string untouched = records(other).dump();

    const Json answer =
        call(player, "insentive_add.js", R"("point":"0","free_point":"30","coin":"500","l0":2,"l1":2,"c0":6)");
    EXPECT_EQ(answer["userdata"]["userFreePoint"].asInt(), 330);
    EXPECT_EQ(answer["userdata"]["userCoin"].asInt(), 500);
    EXPECT_THAT(column(answer["usergoods"], "mid"), ElementsAre(2, 2));
    EXPECT_THAT(column(answer["userchara"], "mid"), ElementsAre(0, 7, 9, 10, 11, 6));
    EXPECT_EQ(records(other).dump(), untouched);

    // The largest amount that an int can hold, on top of the 500 already there: the sum must be
    // formed without overflow and then stops at 999,999,999.
    const Json rich = call(player, "insentive_add.js", R"("point":"0","free_point":"0","coin":"2147483647")");
    EXPECT_EQ(rich["userdata"]["userCoin"].asInt(), 999'999'999);
    // An answer contains only the sections that the request touched.
    EXPECT_FALSE(rich.has("userchara"));
}

// Login bonuses and video rewards come without a row's id: the server finds the row that the request describes.
class IncentiveRows : public test::ServerFixture {
protected:
    IncentiveRows() {
        const std::vector<std::string> columns{"id", "kind", "value", "num"};
        std::vector<std::vector<std::string>> days;
        // Seven days worth 10 to 16 coins. Since no two amounts are equal, an amount alone tells
        // which row a claim means.
        for (int row = 0; row <= 6; ++row) days.push_back({std::to_string(row), "2", "0", std::to_string(10 + row)});
        setMasterTable("day_login_bonus", columns, days);
        // The cumulative days: 5 stones, then one piece of goods 1, then 7 stones. The kinds are 0
        // for a character, 1 for goods, 2 for coins and 3 for free stones.
        setMasterTable("mix_login_bonus", {"id", "day", "kind", "value", "num"},
                       {{"0", "1", "3", "0", "5"}, {"1", "2", "1", "1", "1"}, {"2", "3", "3", "0", "7"}});
        // The videos pay 500 coins, one piece of goods 2, or character 6.
        setMasterTable("movie_incentive", columns,
                       {{"0", "2", "0", "500"}, {"1", "1", "2", "1"}, {"2", "0", "6", "1"}});
    }

    // Leaves out point, which the debug form has, so the server must find a row for the claim.
    static std::string coins(int amount) { return R"("free_point":"0","coin":")" + std::to_string(amount) + '"'; }
    int coinsOf(const test::SignedUpPlayer& player) { return records(player)["userdata"]["userCoin"].asInt(); }

    // An initializer runs before the constructor's body, so the account exists before the three
    // tables are written.
    test::SignedUpPlayer m_player = signUp();
};

TEST_F(IncentiveRows, AVideoRewardIsOneOfItsRowsAsItStands) {
    EXPECT_EQ(call(m_player, "insentive_add.js", coins(500))["userdata"]["userCoin"].asInt(), 500);
    // Moves on far enough that the next claim is not refused for coming too soon. The same step
    // precedes the bad claims below, which leaves their content as the only reason.
    engine::setClock(kStart + 10);
    EXPECT_THAT(column(call(m_player, "insentive_add.js", R"("free_point":"0","coin":"0","l0":2)")["usergoods"], "mid"),
                ElementsAre(2));
    engine::setClock(kStart + 20);
    EXPECT_THAT(column(call(m_player, "insentive_add.js", R"("free_point":"0","coin":"0","c0":6)")["userchara"], "mid"),
                ElementsAre(0, 7, 9, 10, 11, 6));
    engine::setClock(kStart + 30);
    // Amounts found in no row, two rows claimed as one, a row's item taken twice, an item no row
    // offers, and a single stone.
    for (const char* members : {
             R"("free_point":"0","coin":"999999999")",
             R"("free_point":"999999999","coin":"0")",
             R"("free_point":"0","coin":"500","l0":2)",
             R"("free_point":"0","coin":"0","l0":2,"l1":2)",
             R"("free_point":"0","coin":"0","l0":0)",
             R"("free_point":"0","coin":"0","c0":6,"c1":8)",
             R"("free_point":"1","coin":"0")",
         }) {
        EXPECT_TRUE(refuses(m_player, "insentive_add.js", members)) << members;
    }
}

// The game offers a video every 500 frames: a burst of claims gets one reward, while an answer that was lost is
// given again to its resend.
TEST_F(IncentiveRows, VideoRewardsComeNoFasterThanTheGameOffersThem) {
    const Json first = call(m_player, "insentive_add.js", coins(500), "video-1");
    // The clock stands still during the burst, and changing the kind of reward does not help: the
    // wait is shared by all videos.
    for (int claim = 0; claim < 29; ++claim) {
        EXPECT_TRUE(
            refuses(m_player, "insentive_add.js", claim % 2 ? coins(500) : R"("free_point":"0","coin":"0","c0":6)"));
    }
    // At sixty frames a second 500 frames last a little over eight seconds, so seven are too few
    // and nine are enough.
    engine::setClock(kStart + 7);
    EXPECT_TRUE(refuses(m_player, "insentive_add.js", coins(500)));
    // The key of the first claim returns its stored answer, even at a moment when a new claim
    // would be refused, and pays nothing more.
    EXPECT_EQ(call(m_player, "insentive_add.js", coins(500), "video-1").dump(), first.dump());
    EXPECT_EQ(coinsOf(m_player), 500);
    engine::setClock(kStart + 9);
    EXPECT_EQ(call(m_player, "insentive_add.js", coins(500), "video-2")["userdata"]["userCoin"].asInt(), 1000);
    // A clock set back keeps no honest claim waiting.
    engine::setClock(kStart - 3600);
    EXPECT_EQ(call(m_player, "insentive_add.js", coins(500), "video-3")["userdata"]["userCoin"].asInt(), 1500);
}

// A login bonus carries the device's calendar and the login that offered it: each calendar gives one claim a day
// of it, and the cumulative days come one after another.
class LoginBonuses : public IncentiveRows {
protected:
    static constexpr int kHour = 3'600;
    // Added before the division by a day and taken off after it, so that days are cut at midnight
    // in Japan. The clock starts at 2:46:40 in the morning there, which puts the next midnight 21
    // hours, 13 minutes and 20 seconds later.
    static constexpr int kJapan = 9 * kHour;
    /// The first midnight in Japan after the clock's start.
    static constexpr std::int64_t kMidnight = (kStart + kJapan) / 86'400 * 86'400 + 86'400 - kJapan;

    // Turns a plain reward into a login bonus by adding the device's offset from UTC in seconds
    // and the time of the login that offered it.
    static std::string claim(const std::string& reward, std::int64_t loginTime, int offset = kJapan) {
        return reward + R"(,"utc_offset":)" + std::to_string(offset) + R"(,"login_time":)" + std::to_string(loginTime);
    }
    static std::string stones(int amount) { return R"("free_point":")" + std::to_string(amount) + R"(","coin":"0")"; }
    /// Whether the claim is granted, made at `time` by a login at `loginTime`.
    bool grants(const std::string& reward, std::int64_t time, std::int64_t loginTime, int offset = kJapan) {
        // Sets the clock for good, so each claim leaves it where the next one finds it.
        engine::setClock(time);
        // Only a refusal has a status, so its absence means that the claim was granted.
        return !call(m_player, "insentive_add.js", claim(reward, loginTime, offset)).has("status");
    }
};

TEST_F(LoginBonuses, EachDayOfThePlayersCalendarGivesOneClaimOfEach) {
    // Shown at 23:59:50 and tapped at 00:00:10, then the next day's at 00:01 and the day after's at 00:00:01.
    EXPECT_TRUE(grants(coins(10), kMidnight + 10, kMidnight - 10));
    // Fifty seconds after the last claim and still granted: that one counted for the day of its
    // login, before midnight.
    EXPECT_TRUE(grants(coins(11), kMidnight + 60, kMidnight + 60));
    EXPECT_TRUE(grants(coins(12), kMidnight + 86'401, kMidnight + 86'401));
    // The same day again, as after a lost answer and a quit; and a login time that the server cannot have seen.
    EXPECT_FALSE(grants(coins(13), kMidnight + 86'400 + 23 * kHour, kMidnight + 86'400 + 23 * kHour));
    // The login would lie three days ahead of the server's clock.
    EXPECT_FALSE(grants(coins(13), kMidnight + 86'400 + 23 * kHour, kMidnight + 5 * 86'400));
    // And this one almost eleven days back, too old to have offered the bonus.
    EXPECT_FALSE(grants(coins(13), kMidnight + 86'400 + 23 * kHour, kMidnight - 9 * 86'400));
    // The next morning is a day of its own.
    EXPECT_TRUE(grants(coins(13), kMidnight + 2 * 86'400 + 5, kMidnight + 2 * 86'400 + 5));

    // Flying east wins one day early, once; flying back waits until the calendar has passed the last claim.
    const std::int64_t evening = kMidnight + 2 * 86'400 + 20 * kHour;
    // 20:00 in Japan is already 1:00 of the next day at an offset of 14 hours, so the calendar has
    // moved on and the claim is good.
    EXPECT_TRUE(grants(coins(14), evening, evening, 14 * kHour));
    EXPECT_FALSE(grants(coins(15), evening + kHour, evening + kHour, 14 * kHour));
    // At an offset of -12 hours it is 5:00 on the day before the last claim. A calendar that runs
    // backwards opens no new day.
    EXPECT_FALSE(grants(coins(15), evening + 6 * kHour, evening + 6 * kHour, -12 * kHour));
    // 1:00 in Japan, one day after the date claimed in the east.
    EXPECT_TRUE(grants(coins(15), evening + 29 * kHour, evening + 29 * kHour, kJapan));
    // No place is 15 hours ahead of UTC, so the request is refused whatever its reward.
    EXPECT_TRUE(refuses(m_player, "insentive_add.js", claim(coins(10), evening, 15 * kHour)));
    // The sum of the six claims granted, each paid once.
    EXPECT_EQ(coinsOf(m_player), 10 + 11 + 12 + 13 + 14 + 15);
}

TEST_F(LoginBonuses, CumulativeDaysComeOnlyAsTheNextAfterTheLastReceived) {
    EXPECT_TRUE(grants(stones(5), kMidnight + 60, kMidnight + 60));
    // Offered again by a device that lost the answer: neither that day again nor the next on the same day.
    EXPECT_FALSE(grants(stones(5), kMidnight + 86'400 + 60, kMidnight + 86'400 + 60));
    // The second cumulative day, a piece of goods. The refused repeat just before has not used up
    // the day.
    EXPECT_TRUE(grants(R"("free_point":"0","coin":"0","l0":1)", kMidnight + 86'400 + 90, kMidnight + 86'400 + 90));
    // The right reward to come next, but the day has already had its cumulative claim.
    EXPECT_FALSE(grants(stones(7), kMidnight + 86'400 + 120, kMidnight + 86'400 + 120));
    // The daily calendar keeps its own count, so it still grants a claim on a day when the
    // cumulative one has.
    EXPECT_TRUE(grants(coins(16), kMidnight + 86'400 + 150, kMidnight + 86'400 + 150));

    // The login tells the device where both calendars stand.
    const Json record = call(m_player, "login.js", R"("point":0,"pvpchange":0)")["login_bonus"];
    // Two cumulative days have been received.
    EXPECT_EQ(record["mix_login_bonus_count"].asInt(), 2);
    EXPECT_EQ(record["mix_login_bonus_time"].asInt64(), kMidnight + 86'400 + 90);
    // The row of the last daily claim and not a number of claims: 16 coins are row 6, and it was
    // the only one made.
    EXPECT_EQ(record["day_login_bonus_count"].asInt(), 6);
    EXPECT_EQ(record["day_login_bonus_time"].asInt64(), kMidnight + 86'400 + 150);
    // Midnight itself already belongs to the new day, and the third cumulative reward follows the
    // second.
    EXPECT_TRUE(grants(stones(7), kMidnight + 2 * 86'400, kMidnight + 2 * 86'400));
    EXPECT_EQ(records(m_player)["userdata"]["userFreePoint"].asInt(), 300 + 5 + 7);
}

class Presents : public test::ServerFixture {
protected:
    // Far beyond the clock of these tests, so such a present has not run out.
    static constexpr const char* kLater = "2037/01/01 0:00:00";

    // A list id of -1 addresses every player; other values name a row of present_user_list that
    // lists the receivers.
    void setPresents(const std::vector<std::vector<std::string>>& rows) {
        setMasterTable("present_box", {"id", "end_time", "present_user_list_id", "kind", "value", "num"}, rows);
    }
};

TEST_F(Presents, APresentIsGrantedOnce) {
    // Two presents with the same content, so that only the id can tell a new one from a repeat.
    setPresents({{"0", kLater, "-1", "2", "0", "100"}, {"1", kLater, "-1", "2", "0", "100"}});
    const auto player = signUp();
    const auto receive = [&](const std::string& id) {
        return call(player, "insentive_add.js", R"("free_point":"0","coin":"100","present_id":")" + id + '"');
    };
    EXPECT_EQ(receive("0")["userdata"]["userPresentId"].asInt(), 0);
    // Sent without a key, so no stored answer steps in: the present id kept with the account has
    // to stop the second payment.
    const Json again = receive("0");
    EXPECT_EQ(again["userdata"]["userCoin"].asInt(), 100);
    EXPECT_EQ(again["userdata"]["userPresentId"].asInt(), 0);
    EXPECT_EQ(receive("1")["userdata"]["userCoin"].asInt(), 200);
}

// The request names only the last present; what each one holds is in its row, and only the rows that wait for the
// player count.
TEST_F(Presents, WhatIsReceivedIsWhatTheRowsHold) {
    // The sign-up comes first because the list of receivers needs the player's object id.
    const auto player = signUp();
    setMasterTable("present_user_list", {"id", "name_list"}, {{"0", "someone,else"}, {"1", "x," + player.objectId}});
    // Rows 0 to 3 are due. Row 4 has run out, row 5 is for others, and row 6 lies beyond the
    // present that the request names.
    setPresents({{"0", kLater, "-1", "2", "0", "500"},
                 {"1", kLater, "-1", "3", "0", "30"},
                 {"2", kLater, "-1", "1", "2", "3"},
                 {"3", kLater, "1", "0", "6", "1"},
                 {"4", "2020/01/01 0:00:00", "-1", "2", "0", "9000"},
                 {"5", kLater, "0", "3", "0", "9000"},
                 {"6", kLater, "-1", "2", "0", "7"}});
    // The amounts and items in the request are made up and must have no effect. The present named
    // last is not for this player, yet it marks how far the box has been emptied.
    const Json answer =
        call(player, "insentive_add.js", R"("free_point":"888888","coin":"999999","l0":1,"c0":8,"present_id":"5")");
    EXPECT_EQ(answer["userdata"]["userCoin"].asInt(), 500);
    EXPECT_EQ(answer["userdata"]["userFreePoint"].asInt(), 330);
    EXPECT_EQ(answer["userdata"]["userPresentId"].asInt(), 5);
    // One piece, although the row's number is 3.
    EXPECT_THAT(column(answer["usergoods"], "mid"), ElementsAre(2));
    EXPECT_THAT(column(answer["userchara"], "mid"), ElementsAre(0, 7, 9, 10, 11, 6));

    // Row 6 alone is left after present 5, and its 7 coins join the 500.
    EXPECT_EQ(
        call(player, "insentive_add.js", R"("free_point":"0","coin":"0","present_id":"6")")["userdata"]["userCoin"]
            .asInt(),
        507);
}

// The box lists the presents by the device's calendar, and so does the server: a device west of it is not handed a
// present in its last hours that the server then skips.
TEST_F(Presents, EndTimesAreReadOnTheDevicesCalendar) {
    // 2030/03/17 17:46:40 UTC, 9:46:40 eight hours west of it.
    setPresents(
        {{"0", "2030/03/17 12:00:00", "-1", "2", "0", "100"}, {"1", "2030/03/17 09:00:00", "-1", "2", "0", "10"}});
    const auto player = signUp();
    // On the device it is not yet 10:00, so the present ending at noon still counts and the one
    // ending at 9:00 does not. Read in UTC, both would be over.
    const Json answer =
        call(player, "insentive_add.js", R"("free_point":"0","coin":"100","present_id":"1","utc_offset":-28800)");
    EXPECT_EQ(answer["userdata"]["userCoin"].asInt(), 100);
    // The mark moves to the present that was named, even though that one had run out.
    EXPECT_EQ(answer["userdata"]["userPresentId"].asInt(), 1);
}

TEST_F(LoginScripts, ABadRequestIsRefusedAndChangesNothing) {
    const auto player = signUp();
    // A missing amount, a negative one, text after the digits, a fraction, a boolean, one more
    // than an int can hold, an unknown character next to valid rewards, an unknown present, and
    // JSON that breaks off.
    for (const char* members : {
             R"("free_point":"0")",
             R"("free_point":"0","coin":"-1")",
             R"("free_point":"0","coin":"12x")",
             R"("free_point":"0","coin":1.5)",
             R"("free_point":"0","coin":true)",
             R"("free_point":"0","coin":"2147483648")",
             R"("free_point":"5","coin":"5","l0":1,"c0":999)",
             R"("free_point":"5","coin":"5","present_id":"999")",
             R"("free_point":"5","coin":)",
         }) {
        EXPECT_TRUE(refuses(player, "insentive_add.js", members));
    }
    // A valid request except for its length: the extra member adds 100,000 letters.
    EXPECT_TRUE(refuses(player, "insentive_add.js", kHundredCoins + (",\"x\":\"" + std::string(100'000, 'x') + '"')));
    EXPECT_TRUE(refuses(player, "no_such.js", ""));
    // The id is compared as plain text, so quotes and SQL in it match no account.
    EXPECT_EQ(records({.loginId = "' OR 1=1 --"})["status"].asInt(), 401);
    // An empty body, a list, a user id that is no string, and brackets nested so deeply that the
    // parser needs a limit.
    for (const std::string& body : std::vector<std::string>{"", "[]", R"({"userId":7})", std::string(9999, '[')}) {
        EXPECT_EQ(post("login.js", body)["status"].asInt(), 400);
    }
}

TEST_F(LoginScripts, ARequestSentAgainTakesEffectOnceEvenAcrossARestart) {
    const auto player = signUp();
    // Each thread writes to its own element, so the answers need no lock. The end of the block
    // joins the threads before anything is read.
    std::string answers[4];
    {
        std::vector<std::jthread> resends;
        for (std::string& answer : answers) {
            // All four carry the same key and may arrive together, so the server has to let one
            // take effect and give the others its answer.
            resends.emplace_back([&] { answer = call(player, "insentive_add.js", kHundredCoins, "key-1").dump(); });
        }
    }
    // After the restart the stored answer can only come from disk.
    m_server.stop();
    ASSERT_TRUE(m_server.start());
    const Json replayed = call(player, "insentive_add.js", kHundredCoins, "key-1");
    EXPECT_THAT(answers, testing::Each(replayed.dump()));
    // Stored answers do not contain the login id, as NoFileHoldsALoginId shows, so it has to be
    // put back when the answer is repeated.
    EXPECT_EQ(replayed["userdata"]["userName"].asString(), player.loginId);
    EXPECT_EQ(records(player)["userdata"]["userCoin"].asInt(), 100);
    EXPECT_EQ(call(player, "insentive_add.js", kHundredCoins, "key-2")["userdata"]["userCoin"].asInt(), 200);

    // Keys count per player: the same one from another account is a new request.
    const auto other = signUp();
    EXPECT_EQ(call(other, "insentive_add.js", kHundredCoins, "key-1")["userdata"]["objectId"].asString(),
              other.objectId);
}

// A game sends an unanswered request again ahead of anything else, but another copy of it on the same account may
// ask in between.
TEST_F(LoginScripts, AStoredAnswerOutlivesTheRequestsOfTheGap) {
    const auto player = signUp();
    const Json lost = call(player, "insentive_add.js", kHundredCoins, "lost");
    // Every request has a key of its own and so leaves an answer of its own, and twenty of them
    // must not push out the first.
    for (int request = 0; request < 20; ++request)
        call(player, "login.js", R"("point":0,"pvpchange":0)", "between-" + std::to_string(request));
    EXPECT_EQ(call(player, "insentive_add.js", kHundredCoins, "lost").dump(), lost.dump());
    EXPECT_EQ(records(player)["userdata"]["userCoin"].asInt(), 100);
}

TEST_F(LoginScripts, NoFileHoldsALoginId) {
    const auto player = signUp();
    call(player, "insentive_add.js", kHundredCoins, "key");
    // Lets the server finish writing and close its files before they are read.
    m_server.stop();
    std::string stored;
    for (const auto& file : std::filesystem::directory_iterator(m_options.dataDir)) {
        stored += engine::readFile(file.path()).value();
    }
    // Proves that the search looks at real data, stored answer included; otherwise finding no
    // login id would mean nothing.
    EXPECT_NE(stored.find("userCoin"), std::string::npos);
    EXPECT_EQ(stored.find(player.loginId), std::string::npos);
}

TEST_F(LoginScripts, EnergyComesBackHoweverOftenTheGameAsks) {
    const auto player = signUp();
    call(player, "user_level.js", R"("lv":3,"energy":10)");
    // A point comes back every 180 seconds. 400 seconds give two and leave 40 over, which must not
    // be lost when the records are read: 540 seconds give the third. A clock set back takes
    // nothing away, and a whole day stops at 17, the most that level 3 holds.
    const std::pair<int, int> energyAfter[] = {{179, 10}, {400, 12}, {-9000, 12}, {540, 13}, {86400, 17}};
    for (const auto& [seconds, energy] : energyAfter) {
        engine::setClock(kStart + seconds);
        EXPECT_EQ(records(player)["userdata"]["userEnergy"].asInt(), energy) << seconds;
    }
}

TEST_F(LoginScripts, DebugScriptsExistOnlyWhenAskedFor) {
    const auto player = signUp();
    const std::string paid = R"("point":"7","free_point":"0","coin":"0")";
    EXPECT_EQ(call(player, "insentive_add.js", paid)["userdata"]["userPoint"].asInt(), 7);
    call(player, "goods_add.js", R"("masterId":2)");
    // max_id is the first id left out, so 2 adds goods 0 and 1.
    EXPECT_THAT(column(call(player, "goods_all_add.js", R"("max_id":2)")["usergoods"], "mid"), ElementsAre(2, 0, 1));
    call(player, "chara_add.js", R"("masterId":8)");
    // Ids below 6 are added even when already held, so the hero's 0 appears a second time.
    EXPECT_THAT(column(call(player, "chara_all_add.js", R"("max_id":6)")["userchara"], "mid"),
                ElementsAre(0, 7, 9, 10, 11, 8, 0, 1, 5));

    m_server.stop();
    // Same data, port and master tables, but nothing that asks for debug scripts.
    server::Server plain({.dataDir = m_options.dataDir, .assetsDir = m_options.assetsDir, .port = m_server.port()});
    ASSERT_TRUE(plain.start());
    EXPECT_TRUE(refuses(player, "chara_add.js", R"("masterId":8)"));
    // The script itself remains for ordinary rewards; only its debug form is refused.
    EXPECT_TRUE(refuses(player, "insentive_add.js", paid));
}

}  // namespace
