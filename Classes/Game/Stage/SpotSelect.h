// The map of one stage. Its spots open in order, and a marker bobs over the one to be cleared next.
#pragma once

#include "Game/Stage/StageData.h"
#include "Game/Stage/StageProgress.h"
#include "Game/Stage/StageScreen.h"

class SpotSelect : public StageScreen {
public:
    void Setting(int stage);
    void update(float seconds) override;

private:
    void change();
    void addSpot(int spot, bool locked);
    void addMarker(int spot);
    void zsort();
    void spotTouch(int spot, int enemy);
    void startStageStatus(int spot, int enemy);
    void showOpened(StageOpened kind, int value);

    int m_stage = -1;
    StageProgress m_progress;
};
