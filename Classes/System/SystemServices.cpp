/*
 * Puts the process-wide services back one after another. The audio manager is destroyed instead of
 * reset, and the iPad flag returns to false.
 */
#include "System/SystemServices.h"

#include "System/AdUtils.h"
#include "System/AlertViewManager.h"
#include "System/AudioManager.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/Random.h"
#include "System/UserDefaultCache.h"
#include "System/WideLayout.h"

void resetSystemServices() {
    AdUtils::reset();
    AlertViewManager::getInstance()->reset();
    AudioManager::destroyInstance();
    MasterData::getInstance()->reset();
    UserDefaultCache::getInstance()->reset();
    Random::init();
    forgetLogSecrets();
    set_iPad(false);
}
