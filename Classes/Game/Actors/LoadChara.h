// The running silhouette of the loading overlays.
#pragma once

#include "Game/Actors/Chara.h"

class LoadChara : public Chara {
public:
    void Setting(int masterId, bool flip, int index) override;
};
