/*
 * Keeps the clock-driven values of the game manager, energy and time away, and passes on news,
 * login bonuses and gacha counts. Energy is recomputed from its stored count and time; time away
 * is the gap between two calls around a pause.
 */
#include <algorithm>

#include "Game/GameManager.h"
#include "Game/LoginBonus.h"
#include "System/MasterData.h"
#include "System/News.h"
#include "System/TimeUtils.h"
#include "System/UserDefaultCache.h"
#include "master/Energy.h"

namespace {

constexpr int kLongestAbsence = 12 * 60 * 60;

}  // namespace

void GameManager::energy_update() {
    UserData& user = m_records.getUserData();
    // Counted as the server counts, whose answers overwrite ours.
    const master::Energy now =
        master::regainEnergy({user.userEnergy, user.userEnergyTime}, m_records.getEnergyMax(), currentTime());
    // Count and time go back as a pair, since the next call reckons from both.
    user.userEnergy = now.count;
    user.userEnergyTime = static_cast<int>(now.since);
}

void GameManager::setBackgroundTimeInit() {
    if (m_tutorial.isTutorialFinished()) localStore().setIntegerForKey("background_time", currentTime());
}

void GameManager::setBackgroundTime() {
    if (!m_tutorial.isTutorialFinished()) return;
    const int now = currentTime();
    // With nothing stored the default gives 0; 20 hours away count as 43200 seconds.
    m_secondsAway = std::min(now - localStore().getIntegerForKey("background_time", now), kLongestAbsence);
}

void GameManager::loginBonusCheck() {
    // Judged by the login's time, not the present moment.
    offerLoginBonuses(m_session.loginTime());
}

void GameManager::startNews(Callback onClose, bool fade) {
    m_news->Setting("お知らせ", "News.csb", "/news");
    m_news->setCloseCallback(std::move(onClose));
    setPopup(*m_news, fade, true);
}

int GameManager::getGachaNum(int gachaId) const {
    return convertInteger(masterRow("gacha", gachaId), "gacha_num");
}

void GameManager::useGachaNum(int gachaId) {
    const int draws = getGachaNum(gachaId);
    if (draws > 0) localStore().setIntegerForKey(sret("gacha_num_%d", gachaId), draws - 1);
}
