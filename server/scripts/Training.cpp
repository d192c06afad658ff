// The scripts of the training mode. Parameters, energy and turns live on the device; the server keeps levels and goods.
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

// The rewards of outings and of events.
void grantOutingGoods(const Call& call) {
    Account& account = call.account();
    for (int goodsId : call.params.integers("l")) account.addGoods(goodsId);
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
