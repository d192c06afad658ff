/*
 * Turns date texts into epoch seconds with strptime and compares them; the window tests rest on
 * readDate, and daily hours first become dates on one fixed day.
 */
#include "master/Dates.h"

#include <cstdio>
#include <ctime>

namespace master {

namespace {

constexpr int kJapanHoursAhead = 9;
constexpr const char* kFixedDay = "2030/01/01 ";

}  // namespace

std::int64_t readDate(const std::string& text) {
    std::tm local{};
    if (!strptime(text.c_str(), "%Y/%m/%d %H:%M:%S", &local)) return 0;
    local.tm_isdst = -1;  // Let mktime decide whether summer time applies on that day.
    return std::mktime(&local);
}

std::int64_t readDate(const std::string& text, int utcOffset) {
    std::tm date{};
    if (!strptime(text.c_str(), "%Y/%m/%d %H:%M:%S", &date)) return 0;
    // timegm takes the fields as UTC, so 09:00 with an offset of 32400 becomes 00:00 UTC.
    return timegm(&date) - utcOffset;
}

std::int64_t readHour(const std::string& text) {
    return readDate(kFixedDay + text + ":00");
}

bool inDateWindow(const std::string& start, const std::string& end, std::int64_t now) {
    return readDate(start) < now && now < readDate(end);
}

bool inJapaneseHours(const std::string& start, const std::string& end, std::int64_t now) {
    char hour[sizeof "-2147483648:-2147483648"];
    // At 15:00 UTC the hour comes to (15 + 9) % 24 = 0, the start of the next day in Japan.
    std::snprintf(hour, sizeof hour, "%02lld:%02lld", static_cast<long long>((now / 3600 + kJapanHoursAhead) % 24),
                  static_cast<long long>(now / 60 % 60));
    // Going through readHour like the two limits puts all three on the same local day, so the
    // machine's zone cancels out.
    const std::int64_t inJapan = readHour(hour);
    return readHour(start) < inJapan && inJapan < readHour(end);
}

}  // namespace master
