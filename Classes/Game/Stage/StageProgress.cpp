/*
 * Works out progress from a copy of the player's records and the master lists of stages, spots and
 * enemies. refresh() takes the records over only when they differ from the copy, so a screen can
 * ask every frame and rebuild only on a change. The other answers build on isClear(), so the debug
 * switch in it reaches them too.
 */
#include "Game/Stage/StageProgress.h"

#include <algorithm>
#include <set>

#include "Game/DebugSwitches.h"
#include "Game/Records/PlayerRecords.h"
#include "System/MasterData.h"

namespace {

std::vector<int> enemiesOf(int spot) {
    return convertIntegerList(masterRow("spot", spot), "spot_enemy_id");
}

// Compares just these four fields; a change in another field of a record does not count as news.
bool isSameRecord(const UserStageData& kept, const PlayerRecords::StageMap::value_type& entry) {
    const UserStageData& held = entry.second;
    return kept.objectId == held.objectId && kept.stage == held.stage && kept.spot == held.spot &&
           kept.enemy == held.enemy;
}

}  // namespace

bool StageProgress::refresh() {
    const PlayerRecords::StageMap& held = playerRecords().getStageMap();
    if (std::ranges::equal(m_records, held, isSameRecord)) return false;
    m_records.clear();
    for (const auto& [objectId, record] : held) m_records.push_back(record);
    return true;
}

bool StageProgress::isClear(int stage, int spot, int enemy) const {
    const auto matches = [&](const UserStageData& record) {
        return record.stage == stage && record.spot == spot && record.enemy == enemy;
    };
    return std::ranges::any_of(m_records, matches) || debugSwitches().isForceStage();
}

bool StageProgress::isSpotPassed(int stage, int spot) const {
    // A spot without enemies counts as passed, so it never holds up the spots behind it.
    return std::ranges::all_of(enemiesOf(spot), [&](int enemy) { return isClear(stage, spot, enemy); });
}

bool StageProgress::isStageCleared(int stage) const {
    bool cleared = false;
    for (int spot : convertIntegerList(masterRow("stage", stage), "spot_id")) {
        const std::vector<int> enemies = enemiesOf(spot);
        // Each spot with enemies overwrites the answer, so the last one decides. For spots with
        // enemies {1, 2}, {3} and {}, only enemy 3 matters.
        if (!enemies.empty()) cleared = isClear(stage, spot, enemies.back());
    }
    return cleared;
}

std::vector<int> StageProgress::enemiesMet(int stage, int spot) const {
    std::vector<int> met;
    for (int enemy : enemiesOf(spot)) {
        met.push_back(enemy);
        // The stop comes after the push, so the unbeaten enemy is included: of 5, 6, 7 with only 5
        // beaten, the result is 5, 6.
        if (!isClear(stage, spot, enemy)) break;
    }
    return met;
}

int StageProgress::nextEnemy(int stage, int spot) const {
    const std::vector<int> met = enemiesMet(stage, spot);
    return met.empty() ? -1 : met.back();
}

int StageProgress::completion(int stage, int spot) const {
    const std::vector<int> enemies = enemiesOf(spot);
    if (enemies.empty()) return 0;
    const auto beaten = std::ranges::count_if(enemies, [&](int enemy) { return isClear(stage, spot, enemy); });
    // Division cuts off the fraction: 2 of 3 gives 66, and 100 appears only when all are beaten.
    return static_cast<int>(beaten * 100 / std::ssize(enemies));
}

std::vector<int> StageProgress::openStages(int stageType) const {
    std::set<int> open;
    for (const auto& [stage, row] : masterTable("stage")) {
        if (convertInteger(row, "type") != stageType) continue;
        if (open.empty()) open.insert(stage);
        const int next = convertInteger(row, "next_open");
        if (next != -1 && isStageCleared(stage)) open.insert(next);
    }
    // The set has dropped duplicates and sorted the ids, so reading it backwards puts the highest
    // first.
    return {open.rbegin(), open.rend()};
}
