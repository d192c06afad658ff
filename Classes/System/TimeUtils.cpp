/*
 * Tells the time, formats it and checks rows against date and hour windows. The present always
 * comes from engine::now(). Calendar fields go through localTime and so follow the device's time
 * zone, while reading dates and judging windows is left to the functions in `master`.
 */
#include "System/TimeUtils.h"

#include <cstdlib>

#include "System/Format.h"
#include "System/MasterData.h"
#include "core/Clock.h"
#include "master/Dates.h"

namespace {

constexpr int kDayStartHour = 7;
constexpr int kNightStartHour = 20;
constexpr int kYearBase = 1900;

}  // namespace

int currentTime() {
    return static_cast<int>(engine::now());
}

std::tm localTime(std::int64_t time) {
    const std::time_t seconds = time;
    std::tm local{};
    // Fills the caller's own structure, unlike localtime, whose result is shared.
    localtime_r(&seconds, &local);
    return local;
}

int utcOffset() {
    // Seconds east of UTC at this moment, so daylight saving time is included.
    return static_cast<int>(localTime(engine::now()).tm_gmtoff);
}

std::int64_t changeDateTime(const std::string& text) {
    return master::readDate(text);
}

std::int64_t getTimeChange(const std::string& text) {
    return changeDateTime(text);
}

std::int64_t changeHourTime(const std::string& text) {
    return master::readHour(text);
}

bool isInDateWindow(const Row& row) {
    return master::inDateWindow(convertString(row, "start_day_time"), convertString(row, "end_day_time"),
                                engine::now());
}

bool isInOpeningHours(const Row& row) {
    return master::inJapaneseHours(convertString(row, "limit_time_start"), convertString(row, "limit_time_end"),
                                   engine::now());
}

bool night() {
    const int hour = localTime(engine::now()).tm_hour;
    // Night wraps around midnight, hence the "or": 20:00 and 6:59 are night, 7:00 is day.
    return hour < kDayStartHour || hour >= kNightStartHour;
}

std::string nowtime() {
    const std::tm local = localTime(engine::now());
    // tm_year counts from 1900 and tm_mon from 0.
    return sret("%2d/%2d/%2d", local.tm_year + kYearBase, local.tm_mon + 1, local.tm_mday);
}

std::string nowtimeby(std::int64_t time) {
    const std::tm local = localTime(time);
    // Month and day are padded with a space, hours and minutes with a zero: " 3/ 5 09:07".
    return sret("%2d/%2d %02d:%02d", local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
}

std::int64_t nowtime_sql() {
    const std::tm local = localTime(engine::now());
    const std::string digits = sret("%2d%2d%2d%2d%02d%02d", local.tm_year + kYearBase, local.tm_mon + 1, local.tm_mday,
                                    local.tm_hour, local.tm_min, local.tm_sec);
    return std::strtoll(digits.c_str(), nullptr, 10);
}

std::string nowtime_day(int seconds) {
    // Hours don't roll over into days: 3725 gives "01:02:05", 90000 gives "25:00:00".
    return sret("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}
