/*
 * Sells a further copy of a card for training parameters. A locked card in the list opens the
 * unlock screen, which compares the price with what the character owns on each update and sends
 * the changed record once the player confirms. When the server answers, the price is deducted, the
 * list is told to refresh and the screen closes.
 */
#include "Game/Training/TraningCardUnlock.h"

#include <algorithm>

#include "Game/Records/CardText.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Request.h"
#include "Game/ScreenStack.h"
#include "Game/Training/TraningReports.h"
#include "Game/Training/TraningRules.h"
#include "Game/Training/TraningUpgrade.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/Popup.h"
#include "engine/scene/Director.h"

void TraningCardListPopup::button_func(int index) {
    if (!lock(index)) return CardList::button_func(index);
    screens().openFading<TraningCardUnlock>().Setting(m_objectId, m_cardIds[index], index,
                                                      guarded([this] { change(); }));
}

void TraningCardUnlock::Setting(const std::string& charaId, int cardId, int cardIndex, Callback onEnd) {
    loadMenu("TraningCardUnlock.csb");
    m_charaId = charaId;
    m_cardId = cardId;
    m_cardIndex = cardIndex;
    m_onEnd = std::move(onEnd);

    Node& head = at("card").add(create<Node>(), "card_head");
    Node& card = head.add(loadLayout("CardLL.csb"), "card_main");
    // The clip leaves a margin of 4 on each side: a card 200 wide is drawn from -4 to 204, and
    // what reaches further is cut off.
    head.setClip(engine::Rect(-4, -4, card.size().width + 8, card.size().height + 8));
    cardSetting(card, "ll", cardId);
    at<Text>("description").setString(convertString(masterRow("behavior", cardId), "description"));

    onRelease(at<Button>("close_button"), Se::Button, [this] { close(); });
    onRelease(at<Button>("unlock_button"), Se::Button, [this] {
        showDialog("カードアンロック確認", "アンロックしますか？", {"閉じる"},
                   {"アンロック", guarded([this] { sendCardUnlock(); }), Se::None});
    });
    gameLog("TraningCardUnlock::Setting");
    update(0);
}

void TraningCardUnlock::update(float) {
    const UserCharaData chara = playerRecords().getCharaData(m_charaId);
    ParamValues owned{};
    for (int k = 0; k < UserCharaData::kParamCount; ++k) owned[k] = chara.getParam(k);
    showParams(at("unlock_param"), price());
    showParams(at("now_param"), owned);
    // The two arrays are compared entry by entry, so one parameter that falls short is enough to
    // disable the button, however large the others are. Owning exactly the price is enough.
    setAvailable(at<Button>("unlock_button"), std::ranges::equal(price(), owned, std::less_equal()));
    if (engine::Director::instance().frameCount() % 240 == 0) setFlash();
}

void TraningCardUnlock::setFlash() {
    playTimeline(at("card/card_head/card_main"), "CardLL.csb", "flash");
}

int TraningCardUnlock::sameCardUnlockNum() const {
    return static_cast<int>(std::ranges::count(playerRecords().getCharaData(m_charaId).cardIds, m_cardId));
}

// The price grows with the copies that the record already lists: a base cost of 10 is 10 for the
// first copy and 30 once two are listed.
ParamValues TraningCardUnlock::price() const {
    ParamValues costs = paramColumns(masterRow("behavior", m_cardId));
    for (int& cost : costs) cost *= sameCardUnlockNum() + 1;
    return costs;
}

void TraningCardUnlock::sendCardUnlock() {
    UserCharaData unlocked = playerRecords().getCharaData(m_charaId);
    unlocked.cardIds.push_back(m_cardIndex);
    // The price is fixed as the request goes out. Since price() depends on the copies in the
    // record, working it out again on the reply could give a different sum from the one the player
    // agreed to.
    sendScript(*this, "chara_update.js", charaUpdateRequest(unlocked),
               [this, shownPrice = price()](const Json&) { onCardUnlockDone(shownPrice); });
}

void TraningCardUnlock::onCardUnlockDone(const ParamValues& shownPrice) {
    UserCharaData chara = playerRecords().getCharaData(m_charaId);
    for (int k = 0; k < UserCharaData::kParamCount; ++k) chara.setParam(k, chara.getParam(k) - shownPrice[k]);
    if (m_onEnd) m_onEnd();
    close();
}
