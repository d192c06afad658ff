// A long stage battle of five against five, played by the computer on both sides.
#include "Game/Battle/Battle.h"

#include "tools/bench/Bench.h"
#include "tools/playtest/Scenario.h"
#include "tools/playtest/Session.h"

namespace {

constexpr int kLogicFrames = 12000;
constexpr int kDrawnFrames = 1500;

constexpr const char* kStartBattle = R"(
    set_store("auto_battle", true)
    require("game").log_in()
    local team = master_query("SELECT id FROM spot_enemy WHERE e_4 <> -1 AND clear_type = 0")[1].id
    fixture("stage_battle", { enemy = team, cleared = true, hp = 9999999, enemy_hp = 9999999 })
)";

std::vector<double> measureBattle() {
    playtest::Session session;
    playtest::runSteps(session, kStartBattle);

    const std::vector<double> logic = bench::sample(kLogicFrames, [&] { session.step(); });
    session.draw();
    const std::vector<double> frames = bench::sample(kDrawnFrames, [&] {
        session.step();
        session.draw();
    });
    if (Battle::current()->isOver()) throw playtest::Failure("the battle ended before it was measured");
    return {bench::percentile(logic, 99), bench::median(frames)};
}

const bench::Figure kBattle({{"battle_logic_p99_ms", 0.5}, {"battle_frame_ms", 8}}, measureBattle);

}  // namespace
