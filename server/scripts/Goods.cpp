// The scripts that sell and buy goods. The request's prices must be those of the master data.
#include "server/scripts/Script.h"

namespace server {

namespace {

/// Goods of this "type" are never sold.
constexpr int kKeepsake = 2;
/// Whoever has once owned this pays less for good.
constexpr int kDiscountCard = 94;
constexpr double kDiscountedShare = 0.8;

void sellGoods(const Call& call) {
    Account& account = call.account();
    std::int64_t coins = 0;
    for (const std::string& objectId : call.params.texts("l")) {
        const Row& goods = call.master.row("goods", account.goods(objectId).masterId);
        if (goods.integer("price") <= 0 || goods.integer("type") == kKeepsake) refuse("このグッズは売却できません。");
        coins += goods.integer("price");
        account.removeGoods(objectId);
    }
    if (coins != call.params.integer("coin")) refuse("売却価格が正しくありません。");
    account.addCoins(static_cast<int>(coins));
}

struct Price {
    int coins;
    int stones;

    bool operator==(const Price&) const = default;
};

// The request names the goods but not the offer, and the same goods may be on offer twice. The full price is always
// accepted, because a new device may not know that the player once had the discount card.
bool isOffered(const Call& call, int goodsId, const Price& price) {
    const bool discount = call.account().hasEverOwnedGoods(kDiscountCard);
    for (const auto& [id, offer] : call.master.table("goods_shop")) {
        if (offer.integer("goods_id") != goodsId || offer.integer("visible") == 0) continue;
        const Price full{offer.integer("coin"), offer.integer("point")};
        const Price reduced{static_cast<int>(full.coins * kDiscountedShare),
                            static_cast<int>(full.stones * kDiscountedShare)};
        if (price == full || (discount && price == reduced)) return true;
    }
    return false;
}

// The request's "now_point" is the device's copy of the paid stones; the server's own count holds.
void buyGoods(const Call& call) {
    const int goodsId = call.params.integer("l0");
    const Price price{call.params.integer("coin"), call.params.integer("point")};
    if (!isOffered(call, goodsId, price)) refuse("この商品はその価格では販売されていません。");

    Account& account = call.account();
    account.spendCoins(price.coins);
    account.spendStones(price.stones);
    account.addGoods(goodsId);
}

}  // namespace

std::vector<Script> goodsScripts() {
    return {
        {"goods_sell.js", sellGoods},
        {"goods_buy.js", buyGoods},
    };
}

}  // namespace server
