// Dates and daily hours as the master data writes them, turned into seconds that compare with the clock.
#pragma once

#include <cstdint>
#include <string>

namespace master {

/// "2030/01/31 23:59:00" in this machine's time zone, summer time included, as seconds since the epoch; 0 for any
/// other form of text.
std::int64_t readDate(const std::string& text);
/// The same on the calendar of a zone that is `utcOffset` seconds ahead of UTC.
std::int64_t readDate(const std::string& text, int utcOffset);

/// "23:59" placed on one fixed day, so that two times of day can be compared.
std::int64_t readHour(const std::string& text);

/// Whether `now` lies strictly between the two dates.
bool inDateWindow(const std::string& start, const std::string& end, std::int64_t now);

/// Whether the minute that `now` is in Japan lies strictly between the two daily hours. Opening hours are written in
/// Japan time, whatever the zone of the machine.
bool inJapaneseHours(const std::string& start, const std::string& end, std::int64_t now);

}  // namespace master
