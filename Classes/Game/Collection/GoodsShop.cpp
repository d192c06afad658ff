/*
 * Lists the visible offers of "goods_shop" and carries a purchase through to a rebuilt shop.
 * Setting() collects and sorts the offers and fillLine() builds a line for each. The buy button
 * leads to askToBuy(), then buy() sends the request, and its success handler opens the notice in
 * showBought(), whose OK runs Setting() again. The question dialog stays open through all of this
 * and is closed last. Labels, the affordability check and the request take their prices from
 * priceOf(), so they agree on the discount.
 */
#include "Game/Collection/GoodsShop.h"

#include <algorithm>

#include "Game/Collection/GoodsInfo.h"
#include "Game/Collection/GoodsPopup.h"
#include "Game/Records/Comparators.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Request.h"
#include "Game/ScreenStack.h"
#include "System/AdUtils.h"
#include "System/AudioManager.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/Random.h"
#include "engine/text/BitmapText.h"
#include "engine/ui/ListView.h"

namespace {

/// Whoever has once owned this pays less for good.
constexpr int kDiscountCard = 94;
constexpr double kDiscountedShare = 0.8;

int goodsOf(int offerId) {
    return convertInteger(masterRow("goods_shop", offerId), "goods_id");
}

const std::string& nameOf(int offerId) {
    return convertString(masterRow("goods", goodsOf(offerId)), "name");
}

// The discount applies to both currencies and drops the fraction: 99 becomes 79.2 and so 79. A
// price of 0 stays 0, which marks a currency that the offer does not use.
int priceOf(int offerId, const char* currency) {
    const int price = convertInteger(masterRow("goods_shop", offerId), currency);
    return playerRecords().isNewGoods(kDiscountCard) ? price : static_cast<int>(price * kDiscountedShare);
}

// Each owned copy is an entry of its own in the map, so copies are counted by their master id.
int ownedCount(int goodsId) {
    const auto isOfKind = [goodsId](const auto& entry) { return entry.second.masterId == goodsId; };
    return static_cast<int>(std::ranges::count_if(playerRecords().getGoodsMap(), isOfKind));
}

void playEitherVoice(const char* one, const char* other) {
    AudioManager::getInstance()->playSimpleSe(Random::getRandom(1, 0) == 0 ? one : other);
}

}  // namespace

// The greeting is here and not in Setting(), which runs again after a purchase and would repeat
// it.
GoodsShop::GoodsShop() {
    playEitherVoice("voice_0.mp3", "voice_1.mp3");
}

GoodsShop::~GoodsShop() {
    AudioManager::getInstance()->stopSimpleSeAll();
}

int GoodsShop::getCoinPrice(int offerId) {
    return priceOf(offerId, "coin");
}

int GoodsShop::getPointPrice(int offerId) {
    return priceOf(offerId, "point");
}

void GoodsShop::Setting() {
    loadMenu("GoodsShop.csb");
    onRelease(at<Button>("return_button"), Se::Button, [this] { close(); });

    GoodsSetting();
    at("ng_out").setVisible(m_offers.empty());
    auto& list = at<ListView>("list");
    for (int offerId : m_offers) {
        Node& line = loadLayout("GoodsShopLine.csb");
        line.setName("line");
        fillLine(line, offerId);
        list.appendWrapped(line);
    }
    gameLog("GoodsShop::Setting");
}

void GoodsShop::GoodsSetting() {
    // Setting() can run more than once on the same shop, so the offers of the last run must go
    // first.
    m_offers.clear();
    for (const auto& [id, offer] : masterTable("goods_shop")) {
        if (convertInteger(offer, "visible") != 0) m_offers.push_back(id);
    }
    // Stable, so offers that compare as equal stay in the order of the table.
    std::ranges::stable_sort(m_offers, goods_shop_compare_level);
}

void GoodsShop::fillLine(Node& line, int offerId) {
    const Row& offer = masterRow("goods_shop", offerId);
    const int goodsId = goodsOf(offerId);
    line.at<Text>("name").setString(nameOf(offerId));
    line.at<Sprite>("icon").setTexture(sret("goods_%03d_l.png", goodsId));
    line.at<Text>("num").setString(to_string_int(ownedCount(goodsId)));

    const int sale = convertInteger(offer, "sale");
    // The sale number is only shown; priceOf() does not take it into account.
    line.at("sale").setVisible(sale > 0);
    line.at<BitmapText>("sale/sale_num").setString(to_string_int(sale));

    onTap(line.at<Button>("desc_button"), Se::Button,
          [goodsId] { screens().openPage<GoodsInfoMaster>(GoodsInfo::kPageName).Setting(goodsId, true); });

    auto& buyButton = line.at<Button>("buy_button");
    // Tests the table's price, not the discounted one. The stone label appears only when the offer
    // costs no coins.
    const bool costsCoins = convertInteger(offer, "coin") != 0;
    buyButton.at("coin").setVisible(costsCoins);
    buyButton.at("point").setVisible(!costsCoins && convertInteger(offer, "point") != 0);
    buyButton.at<Text>("coin/text").setString(to_string_int(getCoinPrice(offerId)));
    buyButton.at<Text>("point/text").setString(to_string_int(getPointPrice(offerId)));
    onTap(buyButton, Se::Button, [this, offerId] { askToBuy(offerId); });

    const UserData& user = playerRecords().getUserData();
    // Both balances are checked without asking which currency applies, since an unused one costs 0
    // and any balance that is not negative covers it.
    const bool affordable = user.userCoin >= getCoinPrice(offerId) && user.getPoint() >= getPointPrice(offerId);
    buyButton.setTouchEnabled(affordable);
    buyButton.setColor(affordable ? engine::kWhite : engine::kGray);
}

void GoodsShop::askToBuy(int offerId) {
    auto& question = screens().openDialog<GoodsPopup>();
    // With closes = false the question stays open while the request runs, because buy() and
    // showBought() go on using the reference to it.
    const DialogButton confirm{.action = guarded([this, offerId, &question] { buy(offerId, question); }),
                               .sound = Se::Decide,
                               .closes = false};
    question.Setting(goodsOf(offerId), Popup::NUM::Two, "購入確認", sret("%sを購入しますか？", nameOf(offerId)),
                     "キャンセル", "購入する", question.handlerFor({}), question.handlerFor(confirm));
}

void GoodsShop::buy(int offerId, GoodsPopup& question) {
    RequestJson json;
    json.addQuoted("now_point", AdUtils::getPoint()).addQuoted("point", getPointPrice(offerId));
    json.addQuoted("coin", getCoinPrice(offerId)).add("l0", goodsOf(offerId));

    sendStoneScript(*this, "goods_buy.js", json,
                    question.guarded([this, offerId, &question](const Json&) { showBought(offerId, question); }));
}

void GoodsShop::showBought(int offerId, GoodsPopup& question) {
    playEitherVoice("voice_2.mp3", "voice_3.mp3");

    auto& notice = screens().openDialog<Popup>();
    // The callbacks are made here and copied into onOk, which runs long after this function has
    // returned.
    const Callback rebuild = guarded([this] { Setting(); });
    const Callback closeQuestion = question.guarded([&question] { question.close(); });
    const auto onOk = [=, &notice](Widget&, const Touch& touch) {
        // The handler is called for the phases of a touch; acting on Began alone keeps one press
        // from running all this repeatedly.
        if (touch.phase != TouchPhase::Began) return;
        AdUtils::sendAdjustEvent(sret("GOODS_SHOP_%d", offerId));
        // Refreshes the owned counts, the prices and which offers can be afforded, all of which
        // fillLine() works out only when a line is built.
        rebuild();
        notice.close();
        closeQuestion();
    };
    notice.Setting(Popup::NUM::One, "購入完了", sret("%sを購入しました。", nameOf(offerId)), "OK", "", onOk, {});
}
