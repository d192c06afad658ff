/*
 * Keeps no flag of its own: the animation library holds the speed, and the audio manager is told
 * after each change.
 */
#include "Game/AnimeSpeed.h"

#include "System/AudioManager.h"
#include "anim/Packs.h"

void setAnimeSpeed(bool fast) {
    anim::setFast(fast);
    AudioManager::getInstance()->changePlaySimpleSpeed();
}

bool getAnimeSpeed() {
    return anim::isFast();
}
