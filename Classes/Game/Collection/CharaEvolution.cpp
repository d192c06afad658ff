/*
 * Shows a character beside its next form, sets aside the goods that the change costs, and asks the
 * server to carry it out. Setting does the first two and enables the button only if the goods are
 * complete, a next form exists and the level is the highest. From there control runs through
 * confirm and evolve to the server's reply, which leads to showEvolved. That calls Setting again,
 * so Setting must cope with a screen that has already been filled.
 */
#include "Game/Collection/CharaEvolution.h"

#include <algorithm>

#include "Game/Collection/Cells.h"
#include "Game/Collection/CharaProfile.h"
#include "Game/Collection/GoodsInfo.h"
#include "Game/Gacha/Gacha.h"
#include "Game/Records/CharaStats.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Request.h"
#include "Game/ScreenStack.h"
#include "System/Effects.h"
#include "System/MasterData.h"
#include "System/Popup.h"
#include "master/Cells.h"

namespace {

Color shadeIf(bool shaded, Color shade) {
    return shaded ? shade : engine::kWhite;
}

/// The first owned item of those goods that is not among `taken`.
const UserGoodsData* spareItem(int goodsId, const std::vector<std::string>& taken) {
    // Returns a pointer to the player's own entry, not a copy; gatherMaterials takes the object id
    // out of it at once and keeps no pointer.
    for (const auto& [objectId, item] : playerRecords().getGoodsMap()) {
        if (item.masterId == goodsId && std::ranges::count(taken, objectId) == 0) return &item;
    }
    return nullptr;
}

void showMaterial(Button& slot, int goodsId, bool owned) {
    slot.setVisible(true);
    slot.setColor(shadeIf(!owned, engine::kGray));
    slot.at<Sprite>("rare").setTexture(rarityPicture(convertInteger(masterRow("goods", goodsId), "rare")));

    auto& icon = slot.at<Sprite>("icon");
    icon.setTexture(sret("goods_%03d.png", goodsId));
    icon.setColor(shadeIf(playerRecords().isNewGoods(goodsId), engine::kBlack));

    CellActions actions;
    // The press is silent, and the button sound is played only once a hold opens the page of the
    // goods.
    actions.pressSe = Se::None;
    actions.onHold = [goodsId] {
        playSe(Se::Button);
        screens().openPage<GoodsInfoMaster>(GoodsInfo::kPageName).Setting(goodsId, false);
    };
    onTapOrHold(passThrough(slot), std::move(actions));
}

}  // namespace

std::optional<int> evolvedForm(int masterId) {
    const int next = convertInteger(masterRow("chara", masterId), "next");
    // A "next" of -1 in the master data means that there is no further form.
    return next == -1 ? std::nullopt : std::optional(next);
}

void CharaEvolution::Setting(const std::string& objectId) {
    m_objectId = objectId;
    loadMenu("CharaEvolution.csb");
    loopAnimeStart(at("bg"));
    onRelease(passThrough(at<Button>("return_button")), Se::Button, [this] { close(); });

    const UserCharaData chara = playerRecords().getCharaData(m_objectId);
    const std::optional<int> next = evolvedForm(chara.masterId);
    const bool atMaxLevel = chara.level == charaMaxLevel(chara.masterId);
    at<Text>("name").setString(convertString(masterRow("chara", chara.masterId), "name"));
    auto& level = at<Text>("level");
    level.setString(atMaxLevel ? "MAX" : sret("Lv.%d", chara.level));
    level.setTextColor(shadeIf(atMaxLevel, kMaxLevelColor));
    showForm(0, chara.masterId);
    // Without a next form the second place repeats the present one, and the button stays off.
    showForm(1, next.value_or(chara.masterId));

    // gatherMaterials has to stand first: it also draws the material slots, and && would skip it
    // if a missing form or a low level were tested before it.
    const bool ready = gatherMaterials(chara.masterId) && next && atMaxLevel;
    auto& button = at<Button>("evo_button");
    onPress(button, Se::None, [this] { confirm(); });
    button.setTouchEnabled(ready);
    button.setColor(shadeIf(!ready, engine::kGray));
}

void CharaEvolution::showForm(int place, int masterId) {
    addCharaFigure(at(sret("chara_%d", place)), masterId)
        .setColor(shadeIf(playerRecords().isNewChara(masterId), engine::kBlack));
    at<Sprite>(sret("rare_%d", place)).setTexture(rarityPicture(convertInteger(masterRow("chara", masterId), "rare")));
}

bool CharaEvolution::gatherMaterials(int masterId) {
    const auto slot = [this](int place) -> Button& { return cellAt(at("goods"), place).at<Button>("button"); };
    // All slots are hidden first because Setting can run again for a form that needs fewer goods.
    for (int place = 0; place < kCellsPerRow; ++place) slot(place).setVisible(false);

    const std::vector<int> goodsIds = convertIntegerList(masterRow("chara", masterId), "evolution");
    m_materials.clear();
    for (int place = 0; place < std::ssize(goodsIds); ++place) {
        // Passing the ids already set aside keeps one item from counting twice. If 7, 7 and 9 are
        // needed and the player has one of each, the second 7 finds nothing and is shown gray.
        const UserGoodsData* item = spareItem(goodsIds[place], m_materials);
        if (item) m_materials.push_back(item->objectId);
        // Only the first five materials have a slot to be shown in; later ones are still set aside
        // and counted.
        if (place < kCellsPerRow) showMaterial(slot(place), goodsIds[place], item != nullptr);
    }
    // A missing item adds no id, so the sizes agree only if each material was found: 2 against 3
    // in the case of 7, 7, 9. A character that needs no goods passes.
    return m_materials.size() == goodsIds.size();
}

void CharaEvolution::confirm() {
    showDialog("進化確認", "進化しますが宜しいですか？", {"キャンセル"},
               {"進化する", guarded([this] { evolve(); }), Se::Decide});
}

void CharaEvolution::evolve() {
    // A copy, which the reply handler below takes along; the handler is mutable because evoInit is
    // called on that captured copy.
    UserCharaData chara = playerRecords().getCharaData(m_objectId);
    RequestJson request;
    // The goods go out as the object ids that gatherMaterials set aside, so the request names
    // exact items and not just kinds. The button is enabled only with a next form, which makes -1
    // a mere fallback.
    request.add("charaId", m_objectId)
        .add("masterId", evolvedForm(chara.masterId).value_or(-1))
        .add("card", chara.getCardString())
        .add("tlv", master::joinIntegers(chara.abilityLevels))
        .add("tr_lv", master::joinIntegers({chara.traningLevels.begin(), chara.traningLevels.end()}))
        .addList(m_materials);

    // The training events start over even if this screen is gone by then.
    sendScript("chara_evolution.js", request, [chara, show = guarded([this] { showEvolved(); })](const Json&) mutable {
        chara.evoInit();
        show();
    });
}

void CharaEvolution::showEvolved() {
    // Fills this screen anew from the record under the same object id before the reveal opens over
    // it.
    Setting(m_objectId);
    auto& reveal = screens().openFading<Gacha>("gacha");
    reveal.Setting({m_objectId}, {});
    reveal.start();
}
