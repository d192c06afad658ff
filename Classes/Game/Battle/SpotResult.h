// The result of a stage battle. Leaving it plays the story that follows a cleared spot or stage, or a tip after a loss.
#pragma once

#include "Game/Battle/Result.h"
#include "Game/Stage/StageData.h"

class spotResult : public Result {
public:
    /// Call it before Setting, which takes the parameter gains from the enemy team.
    void setStage(const StageData& stage) { m_stage = stage; }
    void Setting(const UserData& user, const std::string& info, int exp, int coin, const std::vector<int>& goodsIds,
                 const std::vector<int>& charaIds, bool win) override;

    /// This win was the first over the spot's last team, or over the whole stage's.
    void setSpotCleared() { m_spotCleared = true; }
    void setStageCleared() { m_stageCleared = true; }

protected:
    bool isParamUI() const override { return true; }
    void endResult() override;

private:
    int followUpStory() const;

    StageData m_stage;
    bool m_spotCleared = false;
    bool m_stageCleared = false;
};
