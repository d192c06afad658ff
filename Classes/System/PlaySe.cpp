/*
 * Hands the effect on to the one shared audio manager.
 */
#include "System/PlaySe.h"

#include "System/AudioManager.h"

void playSe(Se effect) {
    AudioManager::getInstance()->playSe(effect);
}
