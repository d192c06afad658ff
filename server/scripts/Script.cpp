#include "server/scripts/Script.h"

namespace server {

void Call::sendEverything() const {
    Account& caller = account();
    for (Section section : {Section::Charas, Section::Goods, Section::Stages, Section::Friends}) caller.send(section);
}

Reward Reward::ofRow(const Row& row, const std::string& prefix) {
    enum Kind { Chara, Goods, Coins, Stones };
    const int value = row.integer(prefix + "value");
    const int num = row.integer(prefix + "num");
    switch (row.integer(prefix + "kind")) {
        case Chara: return {.charas = {value}};
        case Goods: return {.goods = {value}};
        case Coins: return {.coins = num};
        case Stones: return {.freeStones = num};
        default: return {};
    }
}

Reward Reward::asked(const Params& params) {
    return {.freeStones = params.integer("free_point"),
            .coins = params.integer("coin"),
            .goods = params.integers("l"),
            .charas = params.integers("c")};
}

void Reward::grant(Account& account) const {
    account.addFreeStones(freeStones);
    account.addCoins(coins);
    for (int goodsId : goods) account.addGoods(goodsId);
    for (int charaId : charas) account.addChara(charaId);
}

}  // namespace server
