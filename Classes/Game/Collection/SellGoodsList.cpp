/*
 * Turns the goods list into a shop counter: taps select, and the total price is shown on each
 * update. The sell button asks first, and sell() then sends the object ids and the total.
 * GoodsList refuses goods without a price, so they do not enter the selection by a tap.
 */
#include "Game/Collection/SellGoodsList.h"

#include "Game/Request.h"
#include "System/MasterData.h"
#include "System/Popup.h"

void SellGoodsList::Setting() {
    setUp("SellGoods.csb", {.selectable = true, .purpose = Purpose::Sell, .detailPage = DetailPage::Owned});
    onRelease(at<Button>("clear_button"), Se::Button, [this] { clear(); });
    onRelease(at<Button>("sell_button"), Se::None, [this] { askToSell(); });
}

void SellGoodsList::update(float seconds) {
    GoodsList::update(seconds);

    const bool hasGoods = !shownGoods().empty();
    auto& sellButton = at<Button>("sell_button");
    sellButton.setTouchEnabled(hasGoods);
    sellButton.setColor(hasGoods ? engine::kWhite : engine::kGray);
    at<Text>("coin").setString(to_string_int(getCoin()));
}

// Adds up the table's "price", so goods at 100 and 250 give 350, and an empty selection gives 0.
int SellGoodsList::getCoin() const {
    int coins = 0;
    for (const UserGoodsData& goods : selectedGoods())
        coins += convertInteger(masterRow("goods", goods.masterId), "price");
    return coins;
}

void SellGoodsList::askToSell() {
    showDialog("売却確認", "売却してお金を得ますが宜しいですか？", {"キャンセル", {}, Se::None},
               {"売却する", guarded([this] { sell(); }), Se::None});
}

void SellGoodsList::sell() {
    std::vector<std::string> objectIds;
    for (const UserGoodsData& goods : selectedGoods()) objectIds.push_back(goods.objectId);

    // Fixed before the request goes out, so that the request and the later notice name the same
    // sum.
    const int coins = getCoin();
    sendScript(*this, "goods_sell.js", RequestJson().add("coin", coins).addList(objectIds), [coins](const Json&) {
        playSe(Se::Coins);
        showNotice("売却完了", sret("売却して%dコインを入手しました", coins), {"OK", {}, Se::None});
    });
}
