/*
 * Both setters write straight to the local store, each under its own key.
 */
#include "Game/DebugSwitches.h"

#include "System/UserDefaultCache.h"

void DebugSwitches::setForceAnime(bool forced) {
    localStore().setBoolForKey("forceAnime", forced);
}

void DebugSwitches::setForceStage(bool forced) {
    localStore().setBoolForKey("forceStage", forced);
}
