// The event stages that are open now. They have no map: a row leads straight to the sortie screen of its first spot.
#pragma once

#include "Game/Stage/StageSelect.h"

class EventSelect : public StageSelect {
public:
    void Setting(int type) override;
    /// The list stays as it was built, even when an event ends meanwhile.
    void update(float) override {}

protected:
    void change() override;

private:
    void onEventStageTap(int stage, int spot);
    void startStageStatus(int stage, int spot, int enemy);
};
