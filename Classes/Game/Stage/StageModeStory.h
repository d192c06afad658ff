// "あらすじ": replays the stories of one stage type that were seen before. It lists stages, then a stage's stories.
#pragma once

#include "System/Screen.h"

class StageModeStory : public Screen {
public:
    void Setting(int stageType);
    void update(float seconds) override;

private:
    static constexpr int kAllStages = -1;

    void change();
    void onStoryReplayTap(int item);
    void goBack();
    /// Stage ids or story ids, whichever are shown.
    std::vector<int> items() const;

    int m_stageType = -1;
    int m_shownStage = kAllStages;
};
