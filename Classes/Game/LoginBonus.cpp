#include "Game/LoginBonus.h"

#include "Game/GameManager.h"
#include "Game/Records/Reward.h"
#include "Game/Request.h"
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

/// `record` marks the bonus as claimed, once the server has granted it.
void offer(const Row& row, const std::string& title, const std::string& message, const Callback& record) {
    const Reward reward = Reward::fromRow(row);
    const auto claim = [reward, record] {
        sendScript("insentive_add.js", incentiveRequest(reward), [record](const Json&) {
            record();
            playSe(Se::Success);
            showNotice("報酬受取確認", "報酬をゲットしました！");
        });
    };
    const auto showList = [] { showWebPage("ログインボーナス報酬確認", "/login_bonus"); };

    auto& popup = game().openDialog<IncentivePopup>();
    popup.Setting(reward, Popup::NUM::Two, "のログイン報酬", title, message, "取得する", "報酬確認",
                  popup.handlerFor({.action = claim, .sound = Se::Reward}),
                  popup.handlerFor({.action = showList, .sound = Se::None, .closes = false}));
}

void offerDaily(int row, int loginTime) {
    const std::string message = sret("%d日目(※連続ログイン報酬は7日まで行くと1日目の報酬に戻ります)", row + 1);
    offer(masterRow("day_login_bonus", row), "連続ログインボーナス", message, [row, loginTime] {
        localStore().setIntegerForKey("day_login_bonus_time", loginTime);
        localStore().setIntegerForKey("day_login_bonus_count", row);
    });
}

void offerCumulative() {
    const int day = localStore().getIntegerForKey("mix_login_bonus_count") + 1;
    for (const auto& [id, row] : masterTable("mix_login_bonus")) {
        if (convertInteger(row, "day") != day) continue;
        offer(row, "累計ログインボーナス", sret("%d日累計ログイン報酬になります。", day),
              [day] { localStore().setIntegerForKey("mix_login_bonus_count", day); });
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
    offerCumulative();
}
