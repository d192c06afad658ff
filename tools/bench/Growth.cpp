// What a long evening leaves behind: the memory after the 100th stage battle of one run, less that after the 10th.
#include "tools/bench/Bench.h"
#include "tools/playtest/Scenario.h"
#include "tools/playtest/Session.h"

namespace {

constexpr int kWarmUpBattles = 10;
constexpr int kBattles = 100;

constexpr const char* kGoToSpot = R"(
    local stage = require("stage")
    change_master("UPDATE spot_enemy SET cost = '0'")
    set_store("auto_battle", true)
    set_store("baisoku_battle", true)
    require("rich").log_in()
    stage.open_type(stage.STORY)
    stage.open_stage(0)
    stage.open_spot(0)
)";

constexpr const char* kStartBattle = "require('stage').start_battle(1) wait(3)";

constexpr const char* kFinishBattle = R"(
    local battle = require("battle")
    wait_until(function() return battle.state().over end, "the battle's end", 600)
    battle.tap_outcome()
)";

constexpr const char* kLeaveResult = "require('battle').leave_result() wait_for('status_frame')";

void playBattle(playtest::Session& session) {
    for (const char* steps : {kStartBattle, kFinishBattle, kLeaveResult}) {
        playtest::runSteps(session, steps);
        session.draw();
    }
    // The scripted player's own records are not the game's memory.
    session.takeSounds();
    session.host().requests.clear();
}

double measureGrowth() {
    playtest::Session session;
    playtest::runSteps(session, kGoToSpot);
    for (int i = 0; i < kWarmUpBattles; ++i) playBattle(session);
    const double before = bench::residentMegabytes();
    for (int i = kWarmUpBattles; i < kBattles; ++i) playBattle(session);
    return bench::residentMegabytes() - before;
}

const bench::Figure kGrowth("rss_growth_mb", 5, measureGrowth);

}  // namespace
