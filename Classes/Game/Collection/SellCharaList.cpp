/*
 * Extends the character list with a selection that is given up for stones. update() keeps the
 * displayed sum in step with the selection, and the sell button leads through confirm() to
 * graduate(), which sends the object ids and the sum.
 */
#include "Game/Collection/SellCharaList.h"

#include "Game/Request.h"
#include "System/MasterData.h"
#include "System/Popup.h"

namespace {

constexpr int kMostAtOnce = 5;
constexpr int kStonesPerRarity = 5;

}  // namespace

void SellCharaList::Setting() {
    loadMenu("SellChara.csb");
    m_multiSelect = m_markBlocked = true;
    setSelectedMax(kMostAtOnce);

    onRelease(at<Button>("clear_button"), Se::Button, [this] {
        m_selected.assign(m_selected.size(), false);
        clear();
    });
    onRelease(at<Button>("sell_button"), Se::None, [this] { confirm(); });
    CharaList::Setting();
    update(0);
}

void SellCharaList::update(float seconds) {
    CharaList::update(seconds);
    at<Text>("coin").setString(to_string_int(getPoint()));
}

// Each character brings (rare + 1) * 5 stones: a selection with rarities 0 and 3 gives 5 + 20 =
// 25. An empty selection gives 0.
int SellCharaList::getPoint() const {
    int stones = 0;
    for (const UserCharaData& chara : selectedCharas()) {
        stones += (convertInteger(masterRow("chara", chara.masterId), "rare") + 1) * kStonesPerRarity;
    }
    return stones;
}

void SellCharaList::confirm() {
    showDialog("卒業確認", "卒業して萌石を得ますが宜しいですか？ \n※卒業したヲタは失います", {"キャンセル"},
               {"卒業する", guarded([this] { graduate(); }), Se::Decide});
}

void SellCharaList::graduate() {
    std::vector<std::string> objectIds;
    for (const UserCharaData& chara : selectedCharas()) objectIds.push_back(chara.objectId);

    // Worked out before sending and captured by value, so the notice names the amount that was
    // sent even if the selection has changed by then.
    const int stones = getPoint();
    sendScript(*this, "chara_sell.js", RequestJson().add("coin", stones).addList(objectIds), [stones](const Json&) {
        playSe(Se::Coins);
        showNotice("卒業完了", sret("卒業して萌石を%d個入手しました", stones), {"OK", {}, Se::None});
    });
}
