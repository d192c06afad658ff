// The footer's "ヲタ活": one banner for each stage type that is open now. It also ends the tutorial.
#pragma once

#include "Game/Stage/StageScreen.h"

class StageModeSelect : public StageScreen {
public:
    void Setting();
    void update(float seconds) override;

private:
    void change();
    void changeMode(int type);
    void stageTypeStart(int type);
};
