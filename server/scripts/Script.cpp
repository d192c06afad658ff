/*
 * Works out calendar days and date windows from a request's UTC offset, and turns master rows and
 * request parameters into rewards. A Calendar fixes its offset when it is built, and its other
 * methods go by that one value. Rewards from a row and from a request have the same form, so a
 * script can compare the two before it grants one.
 */
#include "server/scripts/Script.h"

#include "master/Dates.h"

namespace server {

namespace {

constexpr int kSecondsPerHour = 3'600;
constexpr int kSecondsPerDay = 86'400;
constexpr int kMostHoursBehind = 12;
constexpr int kMostHoursAhead = 14;

}  // namespace

// No offset and an offset of 0 differ: the first means this machine's zone, the second UTC.
Calendar::Calendar(const Params& params)
    : m_offset(params.has("utc_offset")
                   ? std::optional(params.integer("utc_offset", -kMostHoursBehind * kSecondsPerHour,
                                                  kMostHoursAhead * kSecondsPerHour))
                   : std::nullopt) {}

std::int64_t Calendar::date(const std::string& text) const {
    return m_offset ? master::readDate(text, *m_offset) : master::readDate(text);
}

// Both ends are exclusive: at the very second of the start or the end the window is closed.
bool Calendar::inDateWindow(const Row& row, std::int64_t now) const {
    return date(row.text("start_day_time")) < now && now < date(row.text("end_day_time"));
}

std::tm Calendar::day(std::int64_t now) const {
    std::tm today{};
    // Shifting first makes gmtime_r give the device's wall clock: with an offset of 32400, time
    // 54000 becomes 86400, which is 00:00 on 1970/01/02.
    const std::time_t seconds = now + m_offset.value_or(0);
    if (m_offset) {
        gmtime_r(&seconds, &today);
    } else {
        localtime_r(&seconds, &today);
    }
    return today;
}

std::int64_t Calendar::dayNumber(std::int64_t time) const {
    std::tm midnight = day(time);
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    midnight.tm_isdst = 0;
    // timegm takes the fields as UTC, so successive dates lie 86400 seconds apart even where the
    // local zone has daylight saving time.
    const std::int64_t seconds = timegm(&midnight);
    return seconds >= 0 ? seconds / kSecondsPerDay : (seconds - kSecondsPerDay + 1) / kSecondsPerDay;
}

void Call::sendEverything() const {
    Account& caller = account();
    for (Section section : {Section::Charas, Section::Goods, Section::Stages, Section::Friends}) caller.send(section);
}

Reward Reward::ofRow(const Row& row, const std::string& prefix) {
    enum Kind { Chara, Goods, Coins, Stones };
    const int value = row.integer(prefix + "value");
    const int num = row.integer(prefix + "num");
    switch (row.integer(prefix + "kind")) {
        case Chara: return {.charas = {value}};
        case Goods: return {.goods = {value}};
        case Coins: return {.coins = num};
        case Stones: return {.freeStones = num};
        default: return {};
    }
}

// ofRow fills one field at most, so a request that names both coins and a goods id equals no row's
// reward.
Reward Reward::asked(const Params& params) {
    return {.freeStones = params.integer("free_point"),
            .coins = params.integer("coin"),
            .goods = params.integers("l"),
            .charas = params.integers("c")};
}

void Reward::grant(Account& account) const {
    account.addFreeStones(freeStones);
    account.addCoins(coins);
    for (int goodsId : goods) account.addGoods(goodsId);
    for (int charaId : charas) account.addChara(charaId);
}

}  // namespace server
