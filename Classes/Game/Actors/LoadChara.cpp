/*
 * Runs the full character set-up first and then colours the actor black.
 */
#include "Game/Actors/LoadChara.h"

void LoadChara::Setting(int masterId, bool flip, int index) {
    Chara::Setting(masterId, flip, index);
    setColor(engine::kBlack);
}
