// What the player has beaten, and what follows from that: the next enemy, the cleared stages and the open ones.
// A screen keeps its own copy, so that it can tell when there is something new to show.
#pragma once

#include <vector>

#include "Game/Records/UserStageData.h"

class StageProgress {
public:
    StageProgress() = default;
    explicit StageProgress(std::vector<UserStageData> records) : m_records(std::move(records)) {}

    /// Copies the player's records again. True when they have changed.
    bool refresh();

    bool isClear(int stage, int spot, int enemy) const;
    /// Every enemy of the spot is beaten.
    bool isSpotPassed(int stage, int spot) const;
    /// The last enemy of the last spot that has any is beaten.
    bool isStageCleared(int stage) const;

    /// The spot's enemies in fighting order, up to and including the first that is not beaten.
    std::vector<int> enemiesMet(int stage, int spot) const;
    /// The first enemy that is not beaten, or else the last; -1 in a spot without any.
    int nextEnemy(int stage, int spot) const;
    /// The beaten share of the spot's enemies, in whole percent.
    int completion(int stage, int spot) const;

    /// The type's first stage and those that its cleared stages have opened, newest first.
    std::vector<int> openStages(int stageType) const;

private:
    std::vector<UserStageData> m_records;
};
