/*
 * Loops the tune that was set last and does nothing while none is set; starting the title's tune
 * first ends the login session.
 */
#include "Game/ModeMusic.h"

#include "Game/LoginSession.h"
#include "System/AudioManager.h"

void ModeMusic::play() {
    if (m_tune == Tune::None) return;
    const bool onTitle = m_tune == Tune::Title;
    if (onTitle) m_session.end();
    AudioManager::getInstance()->playBackgroundMusic(onTitle ? "title.mp3" : "gacha_top.mp3", kLoopForever, 1.0f);
}

void ModeMusic::stop() {
    AudioManager::getInstance()->stop();
}
