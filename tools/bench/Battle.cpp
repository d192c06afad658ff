// A long stage battle of five against five, played by the computer on both sides.
#include "Game/Battle/Spot.h"
#include "Game/Records/PlayerRecords.h"
#include "System/MasterData.h"
#include "tools/bench/Bench.h"
#include "tools/playtest/Scenario.h"
#include "tools/playtest/Session.h"

namespace {

constexpr int kLogicFrames = 12000;
constexpr int kDrawnFrames = 1500;
// Enough HP for the battle to outlast both measurements, 13500 frames in all.
constexpr int kEndlessHp = 9'999'999;

// Takes the first team whose fifth place, "e_4", is filled and whose "clear_type" is 0.
int fullEnemyTeam() {
    for (const auto& [id, team] : masterTable("spot_enemy")) {
        if (convertInteger(team, "e_4") != BattleData::kNone && convertInteger(team, "clear_type") == 0) return id;
    }
    throw playtest::Failure("no enemy team has five members and no turn limit");
}

Battle& startBattle() {
    const StageData stage{.stage = 0, .spot = 0, .spotEnemy = fullEnemyTeam(), .cleared = true};
    BattleData record;
    int member = 0;
    for (const auto& [objectId, chara] : playerRecords().getCharaMap()) {
        // Fills places from 0 in the map's order and passes over the characters left once the team
        // is full.
        if (member < BattleData::kMembers) addOwnedMember(record, member++, chara);
    }
    setEnemyTeam(record, stage.spotEnemy);
    for (int side : kSides) setTeamHp(record, side, kEndlessHp);
    return Spot::start(stage, record);
}

std::vector<double> measureBattle() {
    playtest::Session session;
    playtest::runSteps(session, "set_store('auto_battle', true) require('game').log_in()");
    const Battle& battle = startBattle();

    const std::vector<double> logic = bench::sample(kLogicFrames, [&] { session.step(); });
    // Not timed, so whatever the first drawing costs in addition stays out of the frame times.
    session.draw();
    const std::vector<double> frames = bench::sample(kDrawnFrames, [&] {
        session.step();
        session.draw();
    });
    // Frames after the end would not show the cost of fighting, so the figures are discarded.
    if (battle.isOver()) throw playtest::Failure("the battle ended before it was measured");
    // The order must match the lines of kBattle: logic first, then the drawn frame.
    return {bench::percentile(logic, 99), bench::median(frames)};
}

const bench::Figure kBattle({{"battle_logic_p99_ms", 0.5}, {"battle_frame_ms", 8}}, measureBattle);

}  // namespace
