#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "server/Sql.h"

namespace {

TEST(MasterReading, SummerDatesAreReadInSummerTime) {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    const server::Row row({{"summer", "2030/07/01 12:00:00"}, {"winter", "2030/01/01 12:00:00"}});
    EXPECT_EQ(row.time("summer"), 1909130400);
    EXPECT_EQ(row.time("winter"), 1893495600);
}

}  // namespace
