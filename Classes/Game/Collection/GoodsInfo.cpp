/*
 * Draws the goods page from the master table, with two ways of choosing the item: by an owned
 * objectId or by a goods id. Both call main_update() from update(), and m_shown keeps that from
 * redrawing an unchanged page.
 */
#include "Game/Collection/GoodsInfo.h"

#include "Game/Collection/Cells.h"
#include "Game/Collection/GoodsEffect.h"
#include "Game/HeaderBar.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "System/MasterData.h"

void GoodsInfo::Setting() {
    loadMenu("GoodsInfo.csb");
    // The layout is freshly loaded, so the memory of what was drawn has to go, or main_update()
    // could leave the page blank.
    m_shown.reset();
    onRelease(passThrough(at<Button>("return_button")), Se::Button, [this] { close(); });
    // As a popup the page covers the game's header with its own.
    headerUpdate(at("header"), *this, kPageName);
    update(0);
}

void GoodsInfo::main_update(int goodsId) {
    // Part of the comparison below, so a page open while the item is first obtained changes from
    // silhouette to full detail.
    const bool neverOwned = !m_showAsOwned && playerRecords().isNewGoods(goodsId);
    if (m_shown == std::pair(goodsId, neverOwned)) return;
    m_shown = {goodsId, neverOwned};

    const Row& goods = masterRow("goods", goodsId);
    auto& icon = at<Sprite>("icon");
    icon.setTexture(sret("goods_%03d_l.png", goodsId));
    icon.setColor(neverOwned ? engine::kBlack : engine::kWhite);
    at<Text>("head/name").setString(convertString(goods, "name"));
    at<Sprite>("head/rare").setTexture(rarityPicture(convertInteger(goods, "rare")));
    at("traning_param").setVisible(true);

    auto& description = at<Text>("desc_head/description");
    auto& effect = at<Text>("traning_param/param");
    if (neverOwned) {
        description.setString("未入手");
        effect.setString("未入手");
        return;
    }
    description.setString(convertString(goods, "description"));
    showGoodsEffect(effect, goodsId);
    // Without a positive price the label keeps the text of the layout.
    if (const int price = convertInteger(goods, "price"); price > 0)
        at<Text>("status/sell").setString(to_string_int(price));
}

void GoodsInfoMain::Setting(std::string objectId) {
    m_objectId = std::move(objectId);
    // Comes last because it calls the virtual update(), which already needs m_objectId.
    GoodsInfo::Setting();
}

void GoodsInfoMain::update(float) {
    // An item that is sold or used meanwhile stays on the page as it was.
    const PlayerRecords::GoodsMap& owned = playerRecords().getGoodsMap();
    if (const auto item = owned.find(m_objectId); item != owned.end()) main_update(item->second.masterId);
}

void GoodsInfoMaster::showAsPopup(int goodsId) {
    auto& page = screens().openFading<GoodsInfoMaster>("グッズ詳細");
    page.Setting(goodsId, false);
    page.at<Text>("return_button/title").setString("閉じる");
}

void GoodsInfoMaster::Setting(int goodsId, bool showAsOwned) {
    m_goodsId = goodsId;
    m_showAsOwned = showAsOwned;
    GoodsInfo::Setting();
}

void GoodsInfoMaster::update(float) {
    main_update(m_goodsId);
    // An unnamed page keeps the header title that GoodsInfo::Setting() gave it.
    if (!name().empty()) headerUpdate(at("header"), *this, name());
}
