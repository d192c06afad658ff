// The scripts of stages and their battles.
#include <algorithm>

#include "engine/core/Clock.h"
#include "server/scripts/Script.h"

namespace server {
namespace {

void requireListed(const std::vector<int>& ids, int id) {
    if (std::ranges::find(ids, id) == ids.end()) refuse("この対戦相手は見つかりません。", Status::NotFound);
}

/// The device rolls the drops, but each must be one of the team's, and come no more often than it is listed.
std::vector<int> checkedDrops(std::vector<int> claimed, std::vector<int> possible) {
    for (int id : claimed) {
        const auto found = std::ranges::find(possible, id);
        if (found == possible.end()) refuse("この報酬は受け取れません。");
        possible.erase(found);
    }
    return claimed;
}

// Coins and experience are the team's own, whatever the device has worked out. A new level refills the energy.
void spotResult(const Call& call) {
    Account& account = call.account();
    const int stage = call.params.integer("stage");
    const int spot = call.params.integer("spot");
    const int enemy = call.params.integer("enemy");
    requireListed(call.master.row("stage", stage).integers("spot_id"), spot);
    requireListed(call.master.row("spot", spot).integers("spot_enemy_id"), enemy);

    const Row& team = call.master.row("spot_enemy", enemy);
    account.addCoins(team.integer("coin"));
    if (account.addExperience(team.integer("exp")) > 0) account.refillEnergy();
    for (int id : checkedDrops(call.params.integers("l"), team.integers("e_d"))) account.addGoods(id);
    for (int id : checkedDrops(call.params.integers("cd"), team.integers("e_c"))) account.addChara(id);
    account.addClearedStage(stage, spot, enemy);
}

// The window is held against the server's own clock, whatever time the device reports.
void stageStart(const Call& call) {
    Account& account = call.account();
    const std::int64_t now = engine::now();
    if (now <= call.params.time("sttime") || now >= call.params.time("endtime")) refuse("開催期間外です。");
    account.spendEnergy(call.params.integer("energy"));
}

void recoverEnergy(const Call& call) {
    Account& account = call.account();
    const int price = call.master.game().integer("recover_point");
    if (call.params.integer("point") != price) refuse("必要な萌石の数が変わりました。\nログインし直してください。");
    if (account.energy() >= account.maxEnergy()) refuse("行動力はすでに満タンです。");
    account.spendStones(price);
    account.refillEnergy();
}

}  // namespace

std::vector<Script> stageScripts() {
    return {
        {"spot_result.js", spotResult},
        {"stage_start.js", stageStart},
        {"user_cost_recover.js", recoverEnergy},
    };
}

}  // namespace server
