/*
 * Checks the small text, easing and time helpers against literal expected values. Most cases call
 * one function and compare its result. The time case depends on an order: it sets the process time
 * zone, loads a rule table, then moves the engine clock from moment to moment and asks the date,
 * opening-hours and night functions what they make of each.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "System/Easing.h"
#include "System/Format.h"
#include "System/MasterData.h"
#include "System/TextUtils.h"
#include "System/TimeUtils.h"
#include "core/Clock.h"
#include "master/Cells.h"
#include "tests/support/GameData.h"

using test::GameData;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;

void useTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    // Changing TZ in the environment is not enough by itself; tzset() makes the C library take up
    // the new zone for local time.
    tzset();
}

TEST(Format, FillsEveryKindOfPlaceholderAtAnyLength) {
    enum class Kind { Goods = 1 };
    EXPECT_EQ(sret("%03d/pict_%03d_%s.png", 7, Kind::Goods, std::string("mm")), "007/pict_001_mm.png");
    // 5000000000 does not fit in 32 bits, yet a plain %d has to print it whole.
    EXPECT_EQ(sret("%2d:%02ld %.2f %d%% %d", 5, 9L, 0.5f, -3, 5000000000), " 5:09 0.50 -3% 5000000000");

    // The length rules out a fixed-size buffer, and the placeholders at the end of the value must
    // come out as plain text.
    const std::string hostile = std::string(5000, 'x') + "%s%n";
    EXPECT_EQ(sret("[%s]", hostile), "[" + hostile + "]");
}

TEST(Format, ATemplateNeverReadsPastItsValues) {
    EXPECT_EQ(fillTemplate("%sに%d%%", {"相手", "30"}), "相手に30%");
    // The first %s takes the only value, which is not scanned again. The second finds none left
    // and becomes empty, while %n and the lone % at the end are copied as they stand.
    EXPECT_EQ(fillTemplate("%s と %s%n 50%", {"%s"}), "%s と %n 50%");
    EXPECT_EQ(fillTemplate("なし", {"余り"}), "なし");
}

TEST(TextUtils, TheTwoSplitsDifferInWhatTheyDoWithEmptyPieces) {
    // split() keeps empty pieces at the start and in the middle but drops the one after a final
    // separator.
    EXPECT_THAT(split("a,,b,", ','), ElementsAre("a", "", "b"));
    EXPECT_THAT(split(",a", ','), ElementsAre("", "a"));
    EXPECT_THAT(split("", ','), IsEmpty());
    // Here empty pieces vanish. " -4x" gives -4 because the space and the trailing letter are
    // ignored, and "z" has no digits and gives 0.
    EXPECT_THAT(master::splitIntegers(",3,, -4x;z,", ",;"), ElementsAre(3, -4, 0));
    EXPECT_THAT(master::splitIntegers("", ","), IsEmpty());
    // Of two entries for the same key the later one wins, and its value ends at the next colon.
    EXPECT_EQ(changeHashDataLine("a", "a:1,b,a:2:3"), "2");
}

TEST(TextUtils, ReplacingDoesNotLookInsideAReplacement) {
    std::string text = "a-a";
    EXPECT_EQ(MasterData::strReplace(text, "a", "aa"), 2);
    EXPECT_EQ(text, "aa-aa");
}

TEST(Easing, ReachesItsTargetFromEitherSideWithoutPassingIt) {
    // A gap of 100 closes by 7, but a gap of 1 still closes by a whole 1; a step rounded down to 0
    // would leave the number short for good.
    EXPECT_EQ(easeShownNumber(0, 100), 7);
    EXPECT_EQ(easeShownNumber(100, 0), 93);
    EXPECT_EQ(easeShownNumber(99, 100), 100);
    EXPECT_EQ(easeShownNumber(100, 100), 100);
}

TEST(TimeUtils, DatesAreLocalAndOpeningHoursAreJapanese) {
    useTimeZone("EST5");
    GameData data(R"(CREATE TABLE rule(id, start_day_time, end_day_time, limit_time_start, limit_time_end);
                     INSERT INTO rule VALUES (0, '2030/01/01 0:00:00', '2040/01/01 00:00:00', '10:00', '12:00');)");
    const Row& rule = masterRow("rule", 0);

    // The clock starts at midnight UTC: 19:00 on the device, 09:00 in Japan.
    const struct {
        int secondsLater;
        // Device time reaches 20:00 after one hour, where dark begins, and 07:00 after twelve,
        // where it ends. Japan is at 10:00 after one hour, but the shop opens only at 10:01 and
        // closes at 12:00 sharp. The date window opens one second past local midnight, so its
        // start is exclusive.
        bool inWindow, open, dark;
    } moments[] = {
        {kHour - 1, false, false, false},   {kHour + 59, false, false, true},    {kHour + kMinute, false, true, true},
        {3 * kHour - 1, false, true, true}, {3 * kHour, false, false, true},     {5 * kHour, false, false, true},
        {5 * kHour + 1, true, false, true}, {12 * kHour - 1, true, false, true}, {12 * kHour, true, false, false},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.secondsLater);
        engine::setClock(GameData::kStartTime + moment.secondsLater);
        EXPECT_EQ(isInDateWindow(rule), moment.inWindow);
        EXPECT_EQ(isInOpeningHours(rule), moment.open);
        EXPECT_EQ(night(), moment.dark);
    }
    // The table has no row with id 1, and a missing rule counts as outside the window.
    EXPECT_FALSE(isInDateWindow(masterRow("rule", 1)));
}

}  // namespace
