// The scripts of the training mode. Parameters, energy and turns live on the device; the server keeps levels and goods.
#include <algorithm>

#include "server/scripts/Script.h"

namespace server {

namespace {

constexpr int kMaxAbilityLevel = 99;
constexpr int kMaxMenuLevel = 24;
constexpr std::size_t kMenuCount = 6;

int levelCap(Master& master, int charaId) {
    return master.game().integer("max_lv_" + std::to_string(master.row("chara", charaId).integer("rare")));
}

void updateChara(const Call& call) {
    Account& account = call.account();
    Chara chara = account.chara(call.params.text("charaId"));
    chara.level = call.params.integer("level", 1, levelCap(call.master, chara.masterId));
    chara.cards = call.params.commaList("card");
    chara.abilityLevels = call.params.commaList("tlv", 0, kMaxAbilityLevel);
    chara.menuLevels = call.params.commaList("tr_lv", 0, kMaxMenuLevel);
    if (chara.abilityLevels.size() != call.master.table("traning_lvup").size() ||
        chara.menuLevels.size() != kMenuCount) {
        refuse("育成データが正しくありません。");
    }
    account.updateChara(chara);
}

/// An outing gives all of its "e_d"; an event gives the goods of one of its three results.
bool isRewardOfARow(Master& master, const std::vector<int>& goods) {
    const auto gives = [&](const char* table, std::initializer_list<const char*> columns) {
        return std::ranges::any_of(master.table(table), [&](const auto& row) {
            return std::ranges::any_of(columns,
                                       [&](const char* column) { return row.second.integers(column) == goods; });
        });
    };
    return gives("traning_out", {"e_d"}) || gives("traning_event", {"e_d", "e_d_2", "e_d_3"});
}

// The goods of a won outing or of an event's result. The training runs on the device, so all that the server can
// hold the report to is that it lists the goods of one outing or one event result, all of them and no more.
void grantOutingGoods(const Call& call) {
    Account& account = call.account();
    const std::vector<int> goods = call.params.integers("l");
    if (!isRewardOfARow(call.master, goods)) refuse("この報酬は受け取れません。");
    for (int goodsId : goods) account.addGoods(goodsId);
}

void useGoods(const Call& call) {
    call.account().removeGoods(call.params.text("l0"));
}

}  // namespace

std::vector<Script> trainingScripts() {
    return {
        {"chara_update.js", updateChara},
        {"out_result.js", grantOutingGoods},
        {"goods_use.js", useGoods},
    };
}

}  // namespace server
