// The stages of one type that the player may enter, newest first. A row leads to the stage's map.
#pragma once

#include "Game/Stage/StageProgress.h"
#include "Game/Stage/StageScreen.h"

class StageSelect : public StageScreen {
public:
    virtual void Setting(int type);
    void update(float seconds) override;

protected:
    virtual void change();

    int m_stageType = -1;
    StageProgress m_progress;

private:
    void stageTap(int stage);
    void stageStart(int stage);
};
