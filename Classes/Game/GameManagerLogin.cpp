/*
 * Completes a login: help texts and session are ready before changeMode, which builds the first
 * screen at once.
 */
#include "Game/GameManager.h"
#include "System/HostBridges.h"
#include "System/MasterData.h"

void GameManager::loginStart() {
    loginAfter();
    GoogleAnalyticsTracker::sendScreen("GameManager::login");
    m_session.begin();
    changeMode(m_tutorial.isTutorialFinished() ? Mode::Home : Mode::Tutorial);
}

// Of rows sharing a key, the last read wins.
void GameManager::loginAfter() {
    for (const auto& [id, row] : masterTable("help"))
        m_helpTexts[convertString(row, "key")] = convertString(row, "text");
    m_session.loginAfter();
}
