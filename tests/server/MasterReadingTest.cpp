/*
 * Checks that the server and the game read the same value out of every cell of the master
 * database. A test writes a database file, expectGameAndServerAgree opens it through
 * server::Master, and each column of each row is compared as text, integer, integer list and time
 * with the game's own conversions. Dates are read as local times, so a test sets the time zone of
 * the process before it reads one.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "System/MasterData.h"
#include "System/TimeUtils.h"
#include "core/Database.h"
#include "server/Master.h"
#include "tests/support/GameData.h"

namespace {

void useTimeZone(const char* zone) {
    setenv("TZ", zone, 1);
    // Without this call the C library may go on using the zone it had read before.
    tzset();
}

TEST(MasterReading, SummerDatesAreReadInSummerTime) {
    useTimeZone("Europe/Berlin");
    const server::Row row(master::Row::Columns::make("dates", {"summer", "winter"}),
                          {"2030/07/01 12:00:00", "2030/01/01 12:00:00"});
    // Noon in Berlin is 10:00 UTC in July but 11:00 UTC in January, so a reader that took both
    // dates in winter time would be an hour out on the first.
    EXPECT_EQ(row.time("summer"), 1909130400);
    EXPECT_EQ(row.time("winter"), 1893495600);
}

/// Both check the same windows and lists, so a cell that the two read apart is a request refused or wrongly let by.
void expectGameAndServerAgree(const test::GameData& data, const std::string& table) {
    engine::Database database;
    ASSERT_TRUE(database.open(data.folder() / "master.db", engine::Database::Mode::ReadOnly));
    const auto columns = database.run("SELECT name FROM pragma_table_info(?)", {table});
    ASSERT_TRUE(columns);

    server::Master master(data.folder() / "master.db");
    // A row that only one side has would otherwise go unseen, since the loop walks the game's rows
    // alone.
    ASSERT_EQ(master.table(table).size(), masterTable(table).size()) << table;
    for (const auto& [id, row] : masterTable(table)) {
        const server::Row* served = master.find(table, id);
        ASSERT_NE(served, nullptr) << table << " " << id;
        for (const auto& cells : columns->rows) {
            const std::string& column = cells.front();
            SCOPED_TRACE(testing::Message() << table << " " << id << " " << column);
            EXPECT_EQ(served->text(column), convertString(row, column));
            EXPECT_EQ(served->integer(column), convertInteger(row, column));
            EXPECT_EQ(served->integers(column), convertIntegerList(row, column));
            EXPECT_EQ(served->time(column), changeDateTime(convertString(row, column)));
        }
    }
}

TEST(MasterReading, GameAndServerReadEveryCellAlike) {
    useTimeZone("Europe/Berlin");
    // Two rows share the id 0, so both readers must also settle on the same one of them. The rest
    // mixes trailing text, empty list items, numbers beyond 32 bits, NULL, a date in another form
    // and an id that is not a number.
    test::GameData data(R"(
        CREATE TABLE odd(id, count, list, date);
        INSERT INTO odd VALUES
            (0, ' 12個', '3,, -4x,', '2030/07/01 12:00:00'),
            (0, 'second', '', ''),
            (1, '99999999999', '99999999999,-99999999999', '2030/01/01 0:00:00'),
            (2, NULL, NULL, '2030-07-01'),
            ('3x', '-7', ',', '2037/01/01 0:00:00');)");
    expectGameAndServerAgree(data, "odd");

    data.loadBakedMaster();
    engine::Database database;
    ASSERT_TRUE(database.open(data.folder() / "master.db", engine::Database::Mode::ReadOnly));
    const auto tables = database.run("SELECT name FROM sqlite_master WHERE type = 'table'");
    ASSERT_TRUE(tables);
    EXPECT_THAT(tables->rows, testing::Not(testing::IsEmpty()));
    for (const auto& name : tables->rows) expectGameAndServerAgree(data, name.front());
}

}  // namespace
