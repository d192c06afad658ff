#include "Game/LoginBonus.h"

#include "Game/Records/Reward.h"
#include "Game/Request.h"
#include "Game/ScreenStack.h"
#include "System/IncentivePopup.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/News.h"
#include "System/TimeUtils.h"
#include "System/UserDefaultCache.h"

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kLastDailyRow = 6;

/// Two moments lie on the same day exactly when these texts are equal.
std::string calendarDay(int time) {
    const std::tm local = localTime(time);
    return sret("%d年%d月%d日", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

/// `record` marks the bonus as claimed, once the server has granted it. The claim carries the device's calendar and
/// the login that offered it, by which the server gives each calendar one claim a day.
void offer(const Row& row, int loginTime, const std::string& title, const std::string& message,
           const Callback& record) {
    const Reward reward = Reward::fromRow(row);
    const auto claim = [reward, loginTime, record] {
        RequestJson request = incentiveRequest(reward);
        // The offset of the login's moment, so that a change to or from summer time since leaves its day alone.
        request.add("utc_offset", localTime(loginTime).tm_gmtoff).add("login_time", loginTime);
        sendScript("insentive_add.js", request, [record](const Json&) {
            record();
            playSe(Se::Success);
            showNotice("報酬受取確認", "報酬をゲットしました！");
        });
    };
    const auto showList = [] { showWebPage("ログインボーナス報酬確認", "/login_bonus"); };

    auto& popup = screens().openDialog<IncentivePopup>();
    popup.Setting(reward, Popup::NUM::Two, "のログイン報酬", title, message, "取得する", "報酬確認",
                  popup.handlerFor({.action = claim, .sound = Se::Reward}),
                  popup.handlerFor({.action = showList, .sound = Se::None, .closes = false}));
}

void offerDaily(int row, int loginTime) {
    const std::string message = sret("%d日目(※連続ログイン報酬は7日まで行くと1日目の報酬に戻ります)", row + 1);
    offer(masterRow("day_login_bonus", row), loginTime, "連続ログインボーナス", message, [row, loginTime] {
        localStore().setIntegerForKey("day_login_bonus_time", loginTime);
        localStore().setIntegerForKey("day_login_bonus_count", row);
    });
}

/// The server counts one cumulative day a calendar day at most: one taken today, whose answer came only after the
/// daily bonus had been offered again, waits for tomorrow.
void offerCumulative(int loginTime) {
    if (calendarDay(localStore().getIntegerForKey("mix_login_bonus_time", 1)) == calendarDay(loginTime)) return;
    const int day = localStore().getIntegerForKey("mix_login_bonus_count") + 1;
    for (const auto& [id, row] : masterTable("mix_login_bonus")) {
        if (convertInteger(row, "day") != day) continue;
        offer(row, loginTime, "累計ログインボーナス", sret("%d日累計ログイン報酬になります。", day), [day, loginTime] {
            localStore().setIntegerForKey("mix_login_bonus_count", day);
            localStore().setIntegerForKey("mix_login_bonus_time", loginTime);
        });
        return;
    }
}

}  // namespace

std::optional<int> dailyBonusRow(int loginTime, int lastClaimTime, int lastRow) {
    const std::string last = calendarDay(lastClaimTime);
    const std::string today = calendarDay(loginTime);
    gameLog(sret("login: %s now: %s", last, today));
    if (last == today) return std::nullopt;

    const std::string yesterday = calendarDay(loginTime - kSecondsPerDay);
    gameLog(sret("login: %s 昨日: %s", last, yesterday));
    return last == yesterday && lastRow != kLastDailyRow ? lastRow + 1 : 0;
}

void offerLoginBonuses(int loginTime) {
    const std::optional<int> row = dailyBonusRow(loginTime, localStore().getIntegerForKey("day_login_bonus_time", 1),
                                                 localStore().getIntegerForKey("day_login_bonus_count"));
    if (!row) return;
    offerDaily(*row, loginTime);
    offerCumulative(loginTime);
}

void adoptLoginBonusRecord(const Json& answer) {
    const Json record = answer["login_bonus"];
    if (!record.isObject()) return;
    if (const std::optional<int> day = record["mix_login_bonus_count"].toInt()) {
        localStore().setIntegerForKey("mix_login_bonus_count", *day);
        localStore().setIntegerForKey("mix_login_bonus_time", record["mix_login_bonus_time"].asInt(1));
    }
    const std::optional<int> dailyTime = record["day_login_bonus_time"].toInt();
    const std::optional<int> dailyRow = record["day_login_bonus_count"].toInt();
    if (dailyTime && dailyRow && *dailyTime > localStore().getIntegerForKey("day_login_bonus_time", 1)) {
        localStore().setIntegerForKey("day_login_bonus_time", *dailyTime);
        localStore().setIntegerForKey("day_login_bonus_count", *dailyRow);
    }
}
