/*
 * Fills the confirming popup from a StageData whose enemy, cleared flag and drop lists the caller
 * has already set; the coin, experience, cost and member limit come from the enemy's master row.
 * Drops are shown in shared places, goods before characters, and holding one opens its details.
 * The start button belongs to the caller, so this class only shows and closes.
 */
#include "Game/Stage/StageSpotPopup.h"

#include "Game/Battle/Teams.h"
#include "Game/Collection/Cells.h"
#include "Game/Collection/CharaInfoMaster.h"
#include "Game/Collection/GoodsInfo.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Stage/EnemyRow.h"
#include "System/MasterData.h"

namespace {

void openOnHold(Button& drop, Callback showDetails) {
    const auto open = [showDetails = std::move(showDetails)] {
        playSe(Se::Button);
        showDetails();
    };
    // The press itself is silent because the sound is played when the hold takes effect; a short
    // tap does nothing.
    onTapOrHold(passThrough(drop), {.onHold = open, .pressSe = Se::None});
}

void showGoodsDrop(Button& drop, int goods) {
    auto& icon = drop.at<Sprite>("icon");
    icon.setTexture(sret("goods_%03d.png", goods));
    // Goods that count as new are tinted black, so only their outline shows.
    icon.setColor(playerRecords().isNewGoods(goods) ? engine::kBlack : engine::kWhite);
    drop.at<Sprite>("rare").setTexture(rarityPicture(convertInteger(masterRow("goods", goods), "rare")));
    openOnHold(drop, [goods] { GoodsInfoMaster::showAsPopup(goods); });
}

void showCharaDrop(Button& drop, int chara) {
    showCharaBookIcon(drop, chara);
    openOnHold(drop, [chara] { CharaInfoMaster::showAsPopup(chara); });
}

}  // namespace

void StageSpotPopup::Setting(const StageData& data, const std::string& title, const DialogButton& start) {
    notify(title, "", start);
    onRelease(at<Button>("popup/close_button"), Se::Button, [this] { close(); });
    showEnemyRow(at("popup/deck"), data.spotEnemy, data.cleared);
    showDrops(data.e_d, data.e_c);
    showTerms(masterRow("spot_enemy", data.spotEnemy));
}

// Two rows lie on top of each other and share five places: the goods take the first, the characters what is left.
void StageSpotPopup::showDrops(const std::vector<int>& goods, const std::vector<int>& charas) {
    for (int place = 0; place < kCellsPerRow; ++place) {
        // std::ssize is signed, so the index can go below 0, which marks a place still taken by
        // goods. With 2 goods and 2 characters, places 0 and 1 give -2 and -1, places 2 and 3 give
        // characters 0 and 1, and place 4 gives 2 and stays empty.
        const auto charaIndex = place - std::ssize(goods);
        auto& goodsDrop = cellAt(at("goods/goods"), place).at<Button>("button");
        auto& charaDrop = cellAt(at("goods/chara"), place).at<Button>("button");
        goodsDrop.setVisible(charaIndex < 0);
        charaDrop.setVisible(charaIndex >= 0 && charaIndex < std::ssize(charas));
        // The visibility just set doubles as the bounds check for both lists.
        if (goodsDrop.isVisible()) showGoodsDrop(goodsDrop, goods[place]);
        if (charaDrop.isVisible()) showCharaDrop(charaDrop, charas[charaIndex]);
    }
}

void StageSpotPopup::showTerms(const Row& team) {
    const int limit = convertInteger(team, "num_max");
    at<Text>("bg_coin_head/bg_coin/coin").setString(to_string_int(convertInteger(team, "coin")));
    at<Text>("bg_exp_head/bg_exp/exp").setString(to_string_int(convertInteger(team, "exp")));
    at<Text>("popup/cond").setString(winConditionText(team));
    at<Text>("popup/energy").setString(to_string_int(convertInteger(team, "cost")));
    // A limit as large as the deck restricts nothing, so "なし" is shown in place of the number.
    at<Text>("popup/num").setString(limit == UserDeckData::kSlotCount ? "なし" : to_string_int(limit));
}
