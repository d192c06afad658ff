/*
 * Checks two sets of stage rules without a screen: when event stages are open, and how a list of
 * wins turns into enemies met, completion and opened stages. The tests put a small or the baked
 * master database in a temporary folder and ask the rules directly. The calendar tests also set
 * the time zone and the engine clock, and do so after GameData is built, because its constructor
 * moves the clock to its own start time. The zone belongs to the process and is not put back, so a
 * calendar test sets the one it needs.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "Game/DebugSwitches.h"
#include "Game/RunningGame.h"
#include "Game/Stage/StageCalendar.h"
#include "Game/Stage/StageProgress.h"
#include "System/MasterData.h"
#include "core/Clock.h"
#include "tests/support/GameData.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// POSIX zone strings count hours west of Greenwich: JST-9 is nine hours ahead of UTC, HST10 ten
// behind.
constexpr const char* kJapan = "JST-9";
constexpr const char* kHawaii = "HST10";

void setZone(const char* zone) {
    setenv("TZ", zone, 1);
    // Makes the C library take up the changed variable for its local times.
    tzset();
}

/// A moment of January 2030 in Japan time; the 5th is a Saturday.
std::int64_t inJapan(int day, int hour, int minute, int second = 0) {
    // kStartTime is 9:00 in Japan, so nine hours come off: inJapan(1, 9, 0) is kStartTime itself,
    // and inJapan(2, 1, 0) is kStartTime + 86400 - 28800.
    return test::GameData::kStartTime + (day - 1) * 86400 + (hour - 9) * 3600 + minute * 60 + second;
}

TEST(StageCalendar, EventsOpenStrictlyInsideTheirWindows) {
    // The values double as the ids of the rows below, so the two must keep the same order.
    enum Stage { Dated, Hours, OverMidnight, Weekend, Payday };
    test::GameData data(R"(
        CREATE TABLE stage(id, type, start_day_time, end_day_time, limit_time_start, limit_time_end, day, week);
        INSERT INTO stage VALUES
            (0, 2, '2030/01/10 12:00:00', '2030/01/11 12:00:00', '0:00', '23:59', '', ''),
            (1, 2, '2020/01/01 0:00:00', '2037/01/01 0:00:00', '10:00', '12:00', '', ''),
            (2, 2, '2020/01/01 0:00:00', '2037/01/01 0:00:00', '22:00', '02:00', '', ''),
            (3, 2, '2020/01/01 0:00:00', '2037/01/01 0:00:00', '0:00', '23:59', '', '0,6'),
            (4, 2, '2020/01/01 0:00:00', '2037/01/01 0:00:00', '0:00', '23:59', '1,15', '');)");
    // Both ends of a window are shut. The daily hours go by the minute: 10:00:59 still counts as
    // 10:00 and is closed, 10:01 is open. Hours that run from 22:00 to 02:00 are expected to be
    // closed at 23:00 and at 1:00 alike.
    const struct {
        const char* zone;
        Stage stage;
        std::int64_t now;
        bool open;
    } cases[] = {
        {kJapan, Dated, inJapan(10, 12, 0), false},
        {kJapan, Dated, inJapan(10, 12, 0, 1), true},
        {kJapan, Dated, inJapan(11, 11, 59, 59), true},
        {kJapan, Dated, inJapan(11, 12, 0), false},
        {kJapan, Hours, inJapan(2, 10, 0, 59), false},
        {kJapan, Hours, inJapan(2, 10, 1), true},
        {kJapan, Hours, inJapan(2, 11, 59, 59), true},
        {kJapan, Hours, inJapan(2, 12, 0), false},
        {kJapan, OverMidnight, inJapan(2, 23, 0), false},
        {kJapan, OverMidnight, inJapan(2, 1, 0), false},
        {kJapan, Weekend, inJapan(4, 23, 58), false},
        {kJapan, Weekend, inJapan(5, 0, 1), true},
        {kJapan, Weekend, inJapan(6, 23, 58), true},
        {kJapan, Weekend, inJapan(7, 0, 1), false},
        {kJapan, Payday, inJapan(15, 12, 0), true},
        {kJapan, Payday, inJapan(16, 12, 0), false},
        // Hawaii is 19 hours behind: the dates move with the device, the hours stay in Japan.
        {kHawaii, Dated, inJapan(11, 7, 0), false},
        {kHawaii, Dated, inJapan(11, 7, 0, 1), true},
        {kHawaii, Dated, inJapan(12, 6, 59, 59), true},
        {kHawaii, Dated, inJapan(12, 7, 0), false},
        {kHawaii, Hours, inJapan(2, 10, 0, 59), false},
        {kHawaii, Hours, inJapan(2, 10, 1), true},
        {kHawaii, Hours, inJapan(2, 11, 59, 59), true},
        {kHawaii, Hours, inJapan(2, 12, 0), false},
        {kHawaii, Weekend, inJapan(5, 18, 59, 59), false},
        {kHawaii, Weekend, inJapan(5, 19, 0), true},
        {kHawaii, Weekend, inJapan(7, 18, 59, 59), true},
        {kHawaii, Weekend, inJapan(7, 19, 0), false},
        {kHawaii, Payday, inJapan(15, 12, 0), false},
        {kHawaii, Payday, inJapan(16, 12, 0), true},
    };
    // A Hawaiian row traced: noon on the 16th in Japan is 17:00 on the 15th in Hawaii, a listed
    // day, so Payday is open.
    for (const auto& [zone, stage, now, open] : cases) {
        setZone(zone);
        engine::setClock(now);
        EXPECT_EQ(isEventCheck(stage), open) << zone << ", stage " << stage << " at " << now;
    }
}

TEST(StageCalendar, TheDailyEventStaysOpenOverMidnight) {
    setZone(kJapan);
    test::GameData data;
    data.loadBakedMaster();
    engine::setClock(inJapan(4, 23, 59, 59));
    EXPECT_THAT(openEventStages(2), ElementsAre(3));
    engine::setClock(inJapan(5, 0, 0));
    EXPECT_THAT(openEventStages(2), ElementsAre(4, 3));
}

class Progress : public testing::Test {
protected:
    static StageProgress after(std::vector<UserStageData> wins) { return StageProgress(std::move(wins)); }

    test::GameData m_data{R"(
        CREATE TABLE stage(id, type, spot_id, next_open);
        INSERT INTO stage VALUES (0, 0, '0,1,2', 1), (1, 0, '3', 3), (2, 0, '3', 3), (3, 2, '3', -1);
        CREATE TABLE spot(id, spot_enemy_id);
        INSERT INTO spot VALUES (0, '10,11,12'), (1, '13,14'), (2, ''), (3, '15');)"};
    // Declared before m_installed, which keeps a pointer to it.
    DebugSwitches m_switches;
    InstalledGame m_installed{{.debug = &m_switches}};
};

TEST_F(Progress, ASpotsEnemiesAreMetInOrder) {
    // A win names its stage, spot and enemy. The one over 11 belongs to stage 1, so stage 0 counts
    // one of three, 33 percent, and lists 11 as the enemy that comes next.
    const StageProgress first = after({{"a", 0, 0, 10}, {"b", 1, 0, 11}});
    EXPECT_THAT(first.enemiesMet(0, 0), ElementsAre(10, 11));
    EXPECT_EQ(first.completion(0, 0), 33);
    EXPECT_FALSE(first.isSpotPassed(0, 0));

    const StageProgress all = after({{"a", 0, 0, 10}, {"b", 0, 0, 11}, {"c", 0, 0, 12}});
    EXPECT_EQ(all.nextEnemy(0, 0), 12);
    EXPECT_EQ(all.completion(0, 0), 100);
    EXPECT_TRUE(all.isSpotPassed(0, 0));
}

TEST_F(Progress, ASpotWithoutEnemiesHoldsNothingBack) {
    // 14 is the last enemy of spot 1. This single win clears the stage, although spot 0 has none
    // and spot 2 has no enemies to beat.
    const StageProgress progress = after({{"a", 0, 1, 14}});
    EXPECT_THAT(progress.enemiesMet(0, 2), IsEmpty());
    EXPECT_EQ(progress.nextEnemy(0, 2), -1);
    EXPECT_EQ(progress.completion(0, 2), 0);
    EXPECT_TRUE(progress.isSpotPassed(0, 2));
    EXPECT_TRUE(progress.isStageCleared(0));
}

TEST_F(Progress, AClearedStageOpensTheNextOnce) {
    EXPECT_THAT(after({{"a", 0, 1, 13}}).openStages(0), ElementsAre(0));
    EXPECT_THAT(after({{"a", 0, 1, 14}}).openStages(0), ElementsAre(1, 0));
    // Stages 1 and 2 both lead to 3, which is still listed once.
    EXPECT_THAT(after({{"a", 0, 1, 14}, {"b", 1, 3, 15}, {"c", 2, 3, 15}}).openStages(0), ElementsAre(3, 1, 0));
}

}  // namespace
