/*
 * Checks the training rules against a small master database: the calendar, gains, events, outings
 * and injuries. Most tests run a table of cases, each of which rewrites one master row through
 * setRow() and asks the rule about the same character. What a row leaves out falls back to the
 * column defaults in kMaster, which mostly stand for "no condition", so a case shows the effect of
 * the columns it names.
 */
#include <gmock/gmock.h>

#include <set>

#include "Game/Training/TraningEventRules.h"
#include "Game/Training/TraningRules.h"
#include "System/Format.h"
#include "tests/support/GameData.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Every event and outing begins without conditions; a case sets those that it is about.
constexpr const char* kMaster = R"(
    CREATE TABLE chara(id, type, sex, rare);
    INSERT INTO chara VALUES (0, 4, 1, 2);
    CREATE TABLE traning_lvup(id);
    INSERT INTO traning_lvup VALUES (0), (1);
    CREATE TABLE traning(id, lv_up_param, power, intel DEFAULT 0, physical DEFAULT 0, appearance DEFAULT 0,
                         delusion DEFAULT 0);
    CREATE TABLE traning_event(id, type DEFAULT 8, percent DEFAULT 100, turn DEFAULT -1, level DEFAULT -1,
        max_level DEFAULT -1, sex DEFAULT -1, rare DEFAULT -1, chara DEFAULT '', month DEFAULT '', week DEFAULT '',
        traning_after DEFAULT '', traning_lv_after DEFAULT '', history_check DEFAULT 0, history_clear_check DEFAULT 0,
        event_clear_list DEFAULT '', param_type DEFAULT '', param_0 DEFAULT -1, param_1 DEFAULT -1, param_2 DEFAULT -1,
        param_3 DEFAULT -1);
    CREATE TABLE traning_out(id, percent DEFAULT 100, event_list DEFAULT '', level DEFAULT -1, max_level DEFAULT -1,
        rare DEFAULT -1, max_rare DEFAULT -1, chara DEFAULT '', month DEFAULT '', week DEFAULT '');
)";

/// A level 10 character of type 4, sex 1 and rarity 2, in the second week of March.
class TraningRules : public testing::Test {
protected:
    // With four turns to a month, 9 / 4 = 2 full months have passed, which makes it month 3, and
    // the remainder 1 makes it week 2.
    static constexpr int kTurn = 9;

    TraningRules() {
        chara.objectId = "c1";
        chara.level = 10;
        chara.setTraningTurn(kTurn);
    }

    // Deletes and inserts the row anew, so that nothing a previous case set survives into the next
    // one. The assignments are the raw text of an SQL SET clause.
    void setRow(const char* table, int id, const char* assignments) {
        data.changeMaster(
            sret("DELETE FROM %s WHERE id = %d; INSERT INTO %s(id) VALUES (%d); "
                 "UPDATE %s SET %s WHERE id = %d",
                 table, id, table, id, table, assignments, id));
    }
    void setEvent(int id, const char* assignments) { setRow("traning_event", id, assignments); }
    void setOuting(int id, const char* assignments) { setRow("traning_out", id, assignments); }

    // Declared before chara, so the master data is in place before the character is built and
    // outlives it.
    test::GameData data{kMaster};
    UserCharaData chara;
};

// Turns count from 0, months and weeks from 1. Turn 91 is 43 turns into the second year: 43 / 4 =
// 10 gives month 11, and the remainder 3 gives week 4.
TEST(TraningCalendar, AYearHasTwelveMonthsOfFourWeeks) {
    const struct {
        int turn, month, week;
        const char* season;
    } cases[] = {{0, 1, 1, "winter"},  {7, 2, 4, "winter"},   {8, 3, 1, "spring"},  {20, 6, 1, "summer"},
                 {32, 9, 1, "autumn"}, {47, 12, 4, "winter"}, {48, 1, 1, "winter"}, {91, 11, 4, "autumn"}};
    for (const auto& [turn, month, week, season] : cases) {
        EXPECT_EQ(traningMonth(turn), month) << turn;
        EXPECT_EQ(traningWeek(turn), week) << turn;
        EXPECT_STREQ(seasonName(month), season) << turn;
    }
}

// The factor applies level + 1 times, so level 0 already has it once. At level 2, 3 * 1.5^3 =
// 10.125 gives 10, and a power of -3 gives -10, where rounding down would give -11.
TEST_F(TraningRules, AGainIsADoublePowerTimesAFloatCutTowardsZero) {
    const struct {
        const char* row;
        int level, gain;
    } cases[] = {
        {"power = 10, lv_up_param = 1.1", 0, 11},
        {"power = 10, lv_up_param = 1.1", 1, 12},
        {"power = 3, lv_up_param = 1.5", 2, 10},
        {"power = -3, lv_up_param = 1.5", 2, -10},
        // A product in double would give one less.
        {"power = 10, lv_up_param = 1.3", 0, 13},
        {"power = 1000, lv_up_param = 1.4", 2, 2744},
        // A factor read as a double would give 105 and 1727.
        {"power = 100, lv_up_param = 1.05", 0, 104},
        {"power = 1000, lv_up_param = 1.2", 2, 1728},
    };
    for (const auto& [row, level, gain] : cases) {
        setRow("traning", 0, row);
        EXPECT_THAT(getTraningParam(0, level), ElementsAre(gain, 0, 0, 0, 0)) << row << " at " << level;
    }
}

// A minimum level includes the character's own and a maximum excludes it, so level 10 passes level
// = 10 but fails max_level = 10. Lists match whole numbers, which is why type 4 is not found in
// '1,14'. The two training lists pair up by position: the first entry for the menu decides, its
// level has to be equal, and -1 or a missing level accepts any.
TEST_F(TraningRules, AnEventIsEligibleWhenAllItsConditionsHold) {
    const struct {
        const char* row;
        bool eligible;
    } cases[] = {
        {"level = 10, max_level = 11", true},
        {"level = 11", false},
        {"max_level = 10", false},
        {"sex = 1, rare = 2", true},
        {"sex = 0", false},
        {"rare = 3", false},
        {"chara = '1,4', month = '3,4', week = '2'", true},
        {"chara = '1,14'", false},
        {"month = '2,4'", false},
        {"week = '1,3'", false},
        // The last training was menu 5 at level 2.
        {"traning_after = '3,5', traning_lv_after = '0,2'", true},
        {"traning_after = '3,5', traning_lv_after = '2,1'", false},
        {"traning_after = '5,5', traning_lv_after = '-1,4'", true},
        {"traning_after = '5,5', traning_lv_after = '4,2'", false},
        {"traning_after = '3', traning_lv_after = '-1'", false},
        {"traning_after = '3,5', traning_lv_after = '7'", true},
        {"event_clear_list = '1'", true},
        {"event_clear_list = '1,2'", false},
    };
    // Event 2 stays uncleared, so a list of '1,2' fails: every listed event has to be cleared.
    chara.setEventClearHistory(1, true);
    for (const auto& [row, eligible] : cases) {
        setEvent(0, row);
        EXPECT_EQ(isEventCheck(0, chara, {5, 2}), eligible) << row;
    }
}

TEST_F(TraningRules, AnEventComesAgainOnlyIfItsRowAllows) {
    setEvent(0, "history_check = 0");
    setEvent(1, "history_check = 1");
    setEvent(2, "history_check = 1, history_clear_check = 1");
    const auto eligible = [this](int id) { return isEventCheck(id, chara, {}); };

    // Begun but not yet cleared, an event needs history_check = 1 to come again; once cleared, it
    // needs history_clear_check = 1 as well.
    for (const int id : {0, 1, 2}) chara.addEvent(id);
    EXPECT_THAT((std::array{eligible(0), eligible(1), eligible(2)}), ElementsAre(false, true, true));
    for (const int id : {0, 1, 2}) chara.setEventClear(id);
    EXPECT_THAT((std::array{eligible(0), eligible(1), eligible(2)}), ElementsAre(false, false, true));
}

// Event 1 has no chance, and event 2 is already running with a deadline, although its
// history_check would let it come again. Event 3, of type 0, is a candidate in spite of its 0
// percent and ends the search, so event 4 is never reached.
TEST_F(TraningRules, TheRollSkipsEventsUnderADeadlineAndStopsAtALevelEvent) {
    setEvent(0, "percent = 100");
    setEvent(1, "percent = 0");
    setEvent(2, "turn = 3, history_check = 1");
    setEvent(3, "type = 0, percent = 0");
    setEvent(4, "percent = 100");
    chara.addEvent(2);

    std::set<int> started;
    // Many rolls, so that both candidates turn up. A roll without an event would add -1 and fail
    // the test.
    for (int roll = 0; roll < 200; ++roll) started.insert(rollNewEvent(chara, {}).value_or(-1));
    EXPECT_THAT(started, ElementsAre(0, 3));
}

// A listed event that is running forces the outing even when the level condition fails, and one
// such event in the list is enough. An event due this very turn no longer counts. As with events,
// max_level and max_rare exclude their own value, and the chara list is matched with the type, 4.
TEST_F(TraningRules, AnOutingIsOfferedByItsConditionsOrForcedByARunningEvent) {
    using enum OutingOffer;
    const struct {
        const char* row;
        OutingOffer offer;
    } cases[] = {
        {"level = 10, max_level = 11, rare = 2, max_rare = 3", ByChance},
        {"level = 11", Never},
        {"max_level = 10", Never},
        {"rare = 3", Never},
        {"max_rare = 2", Never},
        {"chara = '4', month = '3', week = '2,3'", ByChance},
        {"chara = '0'", Never},
        {"month = '4'", Never},
        {"week = '1'", Never},
        {"level = 50, event_list = '3,0'", Always},
        {"level = 50, event_list = '1'", Always},
        {"level = 50, event_list = '2,3'", Never},
    };
    // Without a deadline, due next turn, due now; event 3 never began.
    setEvent(0, "turn = -1");
    setEvent(1, "turn = 1");
    setEvent(2, "turn = 0");
    for (const int id : {0, 1, 2}) chara.addEvent(id);
    for (const auto& [row, offer] : cases) {
        setOuting(0, row);
        EXPECT_EQ(getTraningOut(0, chara), offer) << row;
    }

    // Outing 0 still has the last row of the loop and is not offered. Outing 1 has no chance,
    // outing 2 has none either but is forced by event 0, and outing 3 is certain.
    setOuting(1, "percent = 0");
    setOuting(2, "percent = 0, event_list = '0'");
    setOuting(3, "percent = 100");
    createOutTraning(chara);
    EXPECT_THAT(chara.getOutList(), ElementsAre(2, 3));
}

// Type 0 asks for a level, type 1 for a won outing, and type 2 for a rise in a parameter. Type 6
// takes several such pairs and needs all of them: here parameter 2 rose by 30, but parameter 0 did
// not rise by 1.
TEST_F(TraningRules, EachTypeOfEventHasItsOwnGoal) {
    const struct {
        const char* row;
        bool cleared;
    } cases[] = {
        {"type = 0, param_0 = 10", true},
        {"type = 0, param_0 = 11", false},
        {"type = 1, param_0 = 4", true},
        {"type = 1, param_0 = 5", false},
        {"type = 2, param_type = 'param,param_int', param_0 = 2, param_1 = 30", true},
        {"type = 2, param_type = 'param,param_int', param_0 = 2, param_1 = 31", false},
        {"type = 6, param_type = 'param,param_int,param,param_int', param_0 = 2, param_1 = 30, param_2 = 0, param_3 = "
         "1",
         false},
        {"type = 7", false},
        {"type = 9", true},
        {"type = 10", false},
    };
    TraningResultData wonOuting;
    wonOuting.outId = 4;
    wonOuting.outSuccess = true;
    for (const auto& [row, cleared] : cases) {
        setEvent(0, row);
        // The rise counts from the value at addEvent(), so the order matters: 100 before and 130
        // after make 30. An absolute comparison would pass the case that asks for 31.
        chara.setPhysical(100);
        chara.addEvent(0);
        chara.setPhysical(130);
        EXPECT_EQ(eventClearTypeCheck(0, chara, wonOuting), cleared) << row;
    }

    // The same outing, lost, does not reach the goal.
    TraningResultData lostOuting = wonOuting;
    lostOuting.outSuccess = false;
    setEvent(0, "type = 1, param_0 = 4");
    EXPECT_FALSE(eventClearTypeCheck(0, chara, lostOuting));
}

TEST_F(TraningRules, AnEventCanBeClearedUntilTheTurnBeforeItsDeadline) {
    // Begun on turn 9 with one turn to go, the event is due on turn 10. On turn 9 it can only be
    // cleared, on turn 10 only failed. The default type 8 needs nothing further here, so the
    // deadline alone decides.
    setEvent(0, "turn = 1");
    chara.addEvent(0);
    EXPECT_THAT(eventClearCheck(chara, {}), ElementsAre(0));
    EXPECT_THAT(eventFailedCheck(chara), IsEmpty());

    chara.setTraningTurn(kTurn + 1);
    EXPECT_THAT(eventClearCheck(chara, {}), IsEmpty());
    EXPECT_THAT(eventFailedCheck(chara), ElementsAre(0));
}

TEST_F(TraningRules, AnInjuryGrowsLikelierInTheSlotThatIsUsed) {
    // The traning table is replaced because the one in kMaster has no kega columns.
    data.changeMaster(R"(CREATE TABLE game(id, kega_percent_up, kega_percent_down); INSERT INTO game VALUES (0, 120, 3);
        DROP TABLE traning; CREATE TABLE traning(id, kega_0, kega_1, kega_2); INSERT INTO traning VALUES (0, 0, 1, 0);)");
    chara.setKegaPrecent(0, 5);
    // The roll uses the chance from before the call, 0 for slot 2, so it cannot hit. Afterwards
    // slot 2 rises by 120 and is capped at 100, slot 0 falls by 3 from 5 to 2, and slot 1 stays at
    // 0 instead of going negative.
    EXPECT_FALSE(rollKega(chara, 2, 0));
    EXPECT_THAT((std::array{chara.getKegaPrecent(0), chara.getKegaPrecent(1), chara.getKegaPrecent(2)}),
                ElementsAre(2, 0, 100));

    // At 100 the injury is certain, and once it has been handled the chance of slot 2 is back at
    // 0.
    EXPECT_TRUE(rollKega(chara, 2, 0));
    EXPECT_EQ(kegaEvent(chara), 83);
    EXPECT_EQ(chara.getKegaPrecent(2), 0);
}

}  // namespace
