// The scripts of stages and their battles.
#include <algorithm>
#include <ctime>
#include <iterator>
#include <optional>

#include "core/Clock.h"
#include "master/Dates.h"
#include "server/scripts/Script.h"

namespace server {
namespace {

constexpr int kEventStageMode = 2;

/// An empty list allows everything.
bool allows(const Row& stage, const char* column, int value) {
    const std::vector<int> allowed = stage.integers(column);
    return allowed.empty() || std::ranges::find(allowed, value) != allowed.end();
}

// As the event list decides it: the stage's dates, its days of the month and weekdays on the device's calendar, and
// its daily hours in Japan.
bool isEventOpen(const Row& stage, const Calendar& calendar, std::int64_t now) {
    const std::tm today = calendar.day(now);
    return calendar.inDateWindow(stage, now) &&
           master::inJapaneseHours(stage.text("limit_time_start"), stage.text("limit_time_end"), now) &&
           allows(stage, "day", today.tm_mday) && allows(stage, "week", today.tm_wday);
}

/// The teams of all of the stage's spots.
std::vector<int> teamsOf(Master& master, const Row& stage) {
    std::vector<int> teams;
    for (int spot : stage.integers("spot_id")) {
        if (const Row* row = master.find("spot", spot)) {
            std::ranges::copy(row->integers("spot_enemy_id"), back_inserter(teams));
        }
    }
    return teams;
}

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

// One result for each sortie, of a team that its energy paid for. Coins and experience are the team's own, whatever
// the device has worked out. A new level refills the energy.
void spotResult(const Call& call) {
    Account& account = call.account();
    const int stage = call.params.integer("stage");
    const int spot = call.params.integer("spot");
    const int enemy = call.params.integer("enemy");
    requireListed(call.master.row("stage", stage).integers("spot_id"), spot);
    requireListed(call.master.row("spot", spot).integers("spot_enemy_id"), enemy);

    const Row& team = call.master.row("spot_enemy", enemy);
    const std::optional<Sortie> sortie = account.endSortie();
    if (!sortie || sortie->stage != stage || sortie->energy != team.integer("cost")) {
        refuse("この対戦は始まっていません。");
    }
    account.addCoins(team.integer("coin"));
    if (account.addExperience(team.integer("exp")) > 0) account.refillEnergy();
    for (int id : checkedDrops(call.params.integers("l"), team.integers("e_d"))) account.addGoods(id);
    for (int id : checkedDrops(call.params.integers("cd"), team.integers("e_c"))) account.addChara(id);
    account.addClearedStage(stage, spot, enemy);
}

// The windows are the rows' own, held against the server's clock on the device's calendar, whatever times the
// request names; an event list does not refresh itself, so it may still offer an event that has closed. The request
// names the energy but not the team, so the energy must be what one of the stage's teams costs, and the result
// that closes the sortie must be of a team of that cost.
void stageStart(const Call& call) {
    Account& account = call.account();
    const std::int64_t now = engine::now();
    const Calendar calendar(call.params);
    const int stageId = call.params.integer("stage");
    const Row& stage = call.master.row("stage", stageId);
    const Row& type = call.master.row("stage_type", stage.integer("type"));
    if (!calendar.inDateWindow(type, now)) refuse("開催期間外です。");
    if (type.integer("mode") == kEventStageMode && !isEventOpen(stage, calendar, now)) refuse("開催期間外です。");

    const int energy = call.params.integer("energy");
    const std::vector<int> teams = teamsOf(call.master, stage);
    if (std::ranges::none_of(teams,
                             [&](int team) { return call.master.row("spot_enemy", team).integer("cost") == energy; })) {
        refuse("出撃データが正しくありません。");
    }
    account.spendEnergy(energy);
    account.startSortie({stageId, energy});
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
