// A member of the current deck in the home room. It stands still until first tapped, and potters about from then on.
#pragma once

#include "Game/Actors/Chara.h"

class HomeChara : public Chara {
public:
    void Setting(int masterId, bool flip, int index) override;
    void changeAi() override;

private:
    enum State { kWait, kIdle, kRun, kJump };

    void setAiDefault();
    void tapped();
    Vec2 randomSpot() const;
};
