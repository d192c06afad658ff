/*
 * Checks how cells, dates, energy and tables of the master data are read. Cells are text and are
 * read leniently: what is not a number counts as 0, and so does a date in the wrong form. Times
 * are seconds since 1970 passed in as arguments, so the tests do not depend on the clock, but
 * dates do depend on the time zone of the process, which the date tests set themselves.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "master/Cells.h"
#include "master/Dates.h"
#include "master/Energy.h"
#include "master/Tables.h"
#include "tests/support/TempFolder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

// Changes the zone of the whole process and does not put it back, so a test that needs a zone must
// set its own. tzset makes the C library take up the new value.
void useTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
}

TEST(MasterCells, NumbersAreWhatACellStartsWith) {
    // Leading spaces are skipped and whatever follows the number is ignored. A value too large for
    // an int is held at its limit instead of wrapping around.
    const struct {
        const char* text;
        int integer;
        float decimal;
    } cells[] = {
        {" 12個", 12, 12},
        {"-4x", -4, -4},
        {"", 0, 0},
        {"なし", 0, 0},
        {"+2.25", 2, 2.25f},
        {" 1.5", 1, 1.5f},
        {"99999999999", INT_MAX, 99999999999.0f},
        {"-99999999999", INT_MIN, -99999999999.0f},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.text);
        EXPECT_EQ(master::leadingInteger(cell.text), cell.integer);
        EXPECT_EQ(master::leadingDecimal(cell.text), cell.decimal);
    }
    EXPECT_EQ(master::leadingInteger64("99999999999"), 99999999999);
}

TEST(MasterCells, ListsDropTheirEmptyPieces) {
    // Separators in a row, at the start or at the end give no pieces, but spaces inside a piece
    // stay.
    EXPECT_THAT(master::splitCell(",3,, -4x;z,", ",;"), ElementsAre("3", " -4x", "z"));
    // A piece without a number, like "z", keeps its place as 0.
    EXPECT_THAT(master::splitIntegers(",3,, -4x;z,", ",;"), ElementsAre(3, -4, 0));
    EXPECT_THAT(master::splitIntegers(""), IsEmpty());
    EXPECT_THAT(master::splitIntegers(master::joinIntegers({3, -12, 40})), ElementsAre(3, -12, 40));
}

TEST(MasterDates, DatesAreLocalWithTheirSummerTime) {
    // The same clock time differs by season: noon in Berlin is 10:00 UTC in July and 11:00 UTC in
    // January. Sydney has its summer time in January, so a fixed offset or northern rule would
    // fail there.
    const struct {
        const char* zone;
        const char* date;
        std::int64_t epoch;
    } dates[] = {
        {"UTC", "2030/01/01 00:00:00", 1893456000},
        {"Europe/Berlin", "2030/07/01 12:00:00", 1909130400},
        {"Europe/Berlin", "2030/01/01 12:00:00", 1893495600},
        {"America/New_York", "2030/07/01 12:00:00", 1909152000},
        {"Australia/Sydney", "2030/01/01 12:00:00", 1893459600},
        {"Australia/Sydney", "2030/07/01 12:00:00", 1909101600},
        {"UTC", "2030-01-01 00:00:00", 0},
        {"UTC", "", 0},
    };
    for (const auto& date : dates) {
        SCOPED_TRACE(testing::Message() << date.zone << " " << date.date);
        useTimeZone(date.zone);
        EXPECT_EQ(master::readDate(date.date), date.epoch);
    }
}

TEST(MasterDates, WindowsAreOpenStrictlyInside) {
    useTimeZone("Europe/Berlin");
    const std::int64_t start = master::readDate("2030/07/01 12:00:00");
    const std::int64_t end = start + 3600;
    // Both ends are closed: the window opens one second after its start and is shut at its end.
    const std::pair<std::int64_t, bool> moments[] = {
        {start - 1, false}, {start, false}, {start + 1, true}, {end - 1, true}, {end, false}};
    for (const auto& [now, open] : moments) {
        EXPECT_EQ(master::inDateWindow("2030/07/01 12:00:00", "2030/07/01 13:00:00", now), open) << now - start;
    }
    EXPECT_LT(master::readHour("10:00"), master::readHour("10:01"));
    EXPECT_EQ(master::readHour("23:59") - master::readHour("00:00"), 23 * 3600 + 59 * 60);
}

TEST(MasterDates, OpeningHoursAreJapaneseInEveryZone) {
    // 10:00 in Japan on a summer day.
    constexpr std::int64_t kTenInJapan = 1909098000;
    // Hours are compared by the whole minute. At 59 seconds it is still 10:00, which equals the
    // start and is closed; at 60 it is 10:01 and open. At 12:00 it closes at once.
    const struct {
        std::int64_t secondsLater;
        bool open;
    } moments[] = {{-1, false}, {59, false}, {60, true}, {2 * 3600 - 1, true}, {2 * 3600, false}};
    // The zone of the process must not change the result.
    for (const char* zone : {"Asia/Tokyo", "Europe/Berlin", "America/New_York", "Australia/Sydney"}) {
        useTimeZone(zone);
        for (const auto& moment : moments) {
            EXPECT_EQ(master::inJapaneseHours("10:00", "12:00", kTenInJapan + moment.secondsLater), moment.open)
                << zone << " " << moment.secondsLater;
        }
    }
}

TEST(MasterEnergy, APointComesBackForEveryWholePeriodUpToTheMaximum) {
    constexpr std::int64_t kNow = 2'000'000'000;
    constexpr int kMost = 15;
    // A point takes 180 seconds, and the time in an Energy marks where the current period began.
    // It moves on by whole periods only: after 3 * 180 + 179 seconds three points are back and 179
    // seconds stay counted. With the clock set back, neither count nor time changes.
    const struct {
        int count;
        std::int64_t secondsAgo;
        master::Energy expected;
    } cases[] = {
        {10, 179, {10, kNow - 179}},
        // The 40 s already waited of the third period count towards it.
        {10, 400, {12, kNow - 40}},
        {14, 180, {15, kNow}},
        {14, 86400, {15, kNow}},
        // Full, or above full from a refill, the next period starts afresh and nothing is taken.
        {15, 0, {15, kNow}},
        {20, 86400, {20, kNow}},
        // A clock set back.
        {10, -3600, {10, kNow + 3600}},
        {0, 3 * 180 + 179, {3, kNow - 179}},
    };
    for (const auto& energy : cases) {
        EXPECT_EQ(master::regainEnergy({energy.count, kNow - energy.secondsAgo}, kMost, kNow), energy.expected)
            << energy.count << " after " << energy.secondsAgo << " s";
    }
}

// The server reads a table when a request first asks for it; the game reads them all at once.
TEST(MasterTables, ATableIsReadByItsNameAloneAndAMissingOneIsEmpty) {
    const test::TempFolder folder;
    engine::Database database;
    ASSERT_TRUE(database.open(folder / "master.db", engine::Database::Mode::Private));
    // The name holds a quote, doubled as SQL demands, so reading the table works only if the name
    // is quoted the same way.
    ASSERT_TRUE(database.run(R"(CREATE TABLE "a""b"(id, name))"));
    // Of two rows with the same id the first is kept, and a row without an id is filed under 0.
    ASSERT_TRUE(database.run(R"(INSERT INTO "a""b" VALUES (1, 'first'), (1, 'second'), (NULL, 'no id'))"));

    const auto table = master::readTable(database, "a\"b");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->at(1).text("name"), "first");
    EXPECT_EQ(table->at(0).text("name"), "no id");
    EXPECT_EQ(table->at(1).table(), "a\"b");
    // A table that does not exist is an empty result, not a failure.
    EXPECT_THAT(master::readTable(database, "a"), Optional(IsEmpty()));
    database.close();
    // Here the file is opened by its path, so the test closes its own connection first.
    EXPECT_THAT(master::readTables(folder / "master.db"), Optional(testing::SizeIs(1)));
}

}  // namespace
