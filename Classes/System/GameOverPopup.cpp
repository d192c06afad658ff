/*
 * Setting up the popup starts its frame updates and stops the screen host.
 */
#include "System/GameOverPopup.h"

#include "System/ScreenHost.h"

void GameOverPopup::Setting() {
    scheduleUpdate();
    screenHost().stop();
}
