#include <algorithm>

#include "Game/GameManager.h"
#include "Game/LoginBonus.h"
#include "System/MasterData.h"
#include "System/News.h"
#include "System/TimeUtils.h"
#include "System/UserDefaultCache.h"

namespace {

constexpr int kSecondsPerEnergy = 180;
constexpr int kLongestAbsence = 12 * 60 * 60;
constexpr int kEveryPlayer = -1;

bool isAddressedTo(const Row& present, const std::string& playerId) {
    const int listId = convertInteger(present, "present_user_list_id");
    if (listId == kEveryPlayer) return true;
    return std::ranges::count(convertStringList(masterRow("present_user_list", listId), "name_list"), playerId) > 0;
}

}  // namespace

int GameManager::getEnergyMax() const {
    return convertInteger(masterRow("user", m_records.getUserData().userLevel - 1), "energy_max");
}

void GameManager::energy_update() {
    UserData& user = m_records.getUserData();
    const std::int64_t gained = (std::int64_t{currentTime()} - user.userEnergyTime) / kSecondsPerEnergy;
    // A clock that was set back gives a negative gain, which must not cost energy.
    if (gained <= 0) return;
    const int missing = getEnergyMax() - user.userEnergy;
    if (missing <= 0) return;
    // The server keeps the part of a period already waited, and its answers overwrite ours; so must we, or the
    // header shows a point fewer than the server holds after every time away.
    if (gained >= missing) {
        user.userEnergy += missing;
        user.userEnergyTime = currentTime();
    } else {
        user.userEnergy += static_cast<int>(gained);
        user.userEnergyTime += static_cast<int>(gained * kSecondsPerEnergy);
    }
}

void GameManager::setBackgroundTimeInit() {
    if (m_tutorial.isTutorialFinished()) localStore().setIntegerForKey("background_time", currentTime());
}

void GameManager::setBackgroundTime() {
    if (!m_tutorial.isTutorialFinished()) return;
    const int now = currentTime();
    m_secondsAway = std::min(now - localStore().getIntegerForKey("background_time", now), kLongestAbsence);
}

void GameManager::loginBonusCheck() {
    offerLoginBonuses(m_session.loginTime());
}

std::vector<int> GameManager::getWaitingPresents() const {
    const UserData& user = m_records.getUserData();
    std::vector<int> waiting;
    for (const auto& [id, present] : masterTable("present_box")) {
        if (id > user.userPresentId && currentTime() < changeDateTime(convertString(present, "end_time")) &&
            isAddressedTo(present, user.objectId)) {
            waiting.push_back(id);
        }
    }
    return waiting;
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
