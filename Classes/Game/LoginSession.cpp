/*
 * Signs a new device up or logs a known one in, merges the server's answer into the player's
 * records and then runs the caller's callback. The saved user id decides which: when it is empty,
 * the player is signed up. A login also compares the season found in the master data with the one
 * stored under "pvp_rank". loginAfter() overwrites that stored season, so it must run after the
 * login text is written, or the change of season would go unnoticed.
 */
#include "Game/LoginSession.h"

#include <utility>

#include "Game/LoginBonus.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "System/AdUtils.h"
#include "System/AppVersion.h"
#include "System/DBData.h"
#include "System/DBManager.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/TimeUtils.h"
#include "System/UserDefaultCache.h"
#include "core/Json.h"

namespace {

constexpr int kStartingStones = 300;
constexpr int kStartingEnergy = 15;

std::string signUpText(const std::string& userId) {
    engine::JsonWriter json;
    json.beginObject().member("userId", userId).member("os", "android").member("coin", 0).member("point", 0);
    json.member("free_point", kStartingStones).member("energy", kStartingEnergy).member("lgtime", currentTime());
    return json.str();
}

std::string loginText(bool seasonChanged) {
    engine::JsonWriter json;
    json.beginObject().member("userId", DBData::savedUserId()).member("point", AdUtils::getPoint());
    json.member("pvpchange", seasonChanged ? 1 : 0).member("lgtime", currentTime()).member("version", kAppVersion);
    return json.str();
}

}  // namespace

void LoginSession::login() {
    screens().uiReset();
    login(m_loginStart);
}

void LoginSession::login(Callback onLoggedIn) {
    gameLog("login");
    if (DBData::savedUserId().empty()) return signUp(std::move(onLoggedIn));

    // The seasons are master data, so the text can only be written once the asset check has loaded them.
    DBManager::getInstance()->pushAfterAssetCheck(
        "login.js",
        [this] {
            // The server starts the new season's record at nothing, the losses not yet reported included.
            const bool seasonChanged = getPvpChange();
            if (seasonChanged) m_records.clearUnreportedPvpLoses();
            return loginText(seasonChanged);
        },
        [this, onLoggedIn = std::move(onLoggedIn)](const std::string& answer) {
            m_records.dataSync(answer);
            // Comes before the callback, so that a bonus offered from there on goes by the
            // server's record.
            adoptLoginBonusRecord(engine::Json::parse(answer));
            onLoggedIn();
        });
}

void LoginSession::signUp(Callback onLoggedIn) {
    const auto onSuccess = [this, onLoggedIn = std::move(onLoggedIn)](const std::string& answer) {
        m_records.dataSync(answer);
        gameLog("login end");
        // A record without such a character leaves the deck as it is.
        if (const UserCharaData* hero = m_records.firstMainOta()) {
            m_records.addDeck(m_records.getCurrentDeck(), hero->objectId);
        }
        onLoggedIn();
    };
    DBManager::getInstance()->pushScriptApi("signup.js", signUpText(DBData::createUserId()), 1, true, onSuccess, {});
}

void LoginSession::loginAfter() {
    // A sign-up never calls getPvpChange(), so the season is still -1 here and is looked up now.
    // After a login the season already found is kept, 0 included.
    if (m_season == -1) m_season = getPvpNowRankCheck();
    localStore().setIntegerForKey("pvp_rank", m_season);
}

void LoginSession::begin() {
    m_loggedIn = true;
    m_loginTime = currentTime();
}

int LoginSession::getPvpNowRankCheck() {
    // The first row whose dates include the present wins, and 0 stands for no open season.
    for (const auto& [id, row] : masterTable("pvp_rank_rule")) {
        if (isInDateWindow(row)) return id;
    }
    return 0;
}

bool LoginSession::getPvpChange() {
    m_season = getPvpNowRankCheck();
    // The season just found is also the default, so a device with nothing stored reports no
    // change. With 4 stored and 5 found, the login sends "pvpchange" 1.
    return m_season != localStore().getIntegerForKey("pvp_rank", m_season);
}
