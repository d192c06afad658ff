// Dates and hours as the master data writes them, and the tests that decide whether something is open now.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "System/MasterRow.h"

/// Seconds since the epoch, as the local store and the requests keep them.
int currentTime();
/// That moment on the device's calendar and clock.
std::tm localTime(std::int64_t time);
/// How far the device's clock is ahead of UTC now, in seconds, summer time included.
int utcOffset();

/// "2030/01/31 23:59:00" in the device's time zone as seconds since the epoch; 0 for any other form of text.
std::int64_t changeDateTime(const std::string& text);
std::int64_t getTimeChange(const std::string& text);

/// "23:59" placed on one fixed day, so that two times of day can be compared.
std::int64_t changeHourTime(const std::string& text);

/// Whether now lies strictly between the row's "start_day_time" and "end_day_time".
bool isInDateWindow(const Row& row);

/// Whether the current minute in Japan lies strictly between the row's "limit_time_start" and "limit_time_end".
bool isInOpeningHours(const Row& row);

/// From 20:00 until 06:59 on the device's clock.
bool night();

/// "2030/ 1/31"
std::string nowtime();
/// " 1/31 23:59"
std::string nowtimeby(std::int64_t time);
/// The local time as the digits of one number. Only the minute and the second are zero-padded, so the number ends
/// before a month, day or hour of one digit.
std::int64_t nowtime_sql();
/// A duration as "01:05:09".
std::string nowtime_day(int seconds);
