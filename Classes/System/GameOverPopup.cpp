#include "System/GameOverPopup.h"

#include "Game/GameManager.h"

void GameOverPopup::Setting() {
    scheduleUpdate();
    game().stop();
}
