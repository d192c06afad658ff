/*
 * Adds an enlarged card to the ordinary dialog. Both forms of Setting first have the base class
 * put in the title, the card's description and the buttons, and then addCard hangs the card layout
 * under the node "card". From then on update replays the card's flash at a fixed interval of
 * frames.
 */
#include "Game/Collection/CardPopup2.h"

#include "Game/Records/CardText.h"
#include "Game/ScreenStack.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kCardLayout = "CardLL.csb";
constexpr float kClipMargin = 4;
constexpr int kFlashFrames = 240;

const std::string& descriptionOf(int cardId) {
    return convertString(masterRow("behavior", cardId), "description");
}

}  // namespace

void CardPopup2::show(int cardId) {
    screens().openDialog<CardPopup2>().Setting(cardId, "カード確認", {"閉じる"});
}

void CardPopup2::Setting(int cardId, const std::string& title, const DialogButton& button) {
    notify(title, descriptionOf(cardId), button);
    addCard(cardId);
}

void CardPopup2::Setting(int cardId, const std::string& title, const DialogButton& left, const DialogButton& right) {
    ask(title, descriptionOf(cardId), left, right);
    addCard(cardId);
}

void CardPopup2::addCard(int cardId) {
    Node& window = at("card").add(create<Node>(), "card_head");
    Node& card = window.add(loadLayout(kCardLayout), "card_main");
    card.setPosition({0, 0});
    const Size size = card.size();
    // The clip reaches 4 units past the card on each side, so a card 100 wide is cut at -4 and
    // 104.
    window.setClip(
        engine::Rect(-kClipMargin, -kClipMargin, size.width + 2 * kClipMargin, size.height + 2 * kClipMargin));
    cardSetting(card, "ll", cardId);

    gameLog("CardPopup2::Setting");
    update(0);
}

void CardPopup2::update(float) {
    // Goes by the director's frame count and not by the time of opening, so the first flash can
    // come up to 239 frames after the dialog appears.
    if (engine::Director::instance().frameCount() % kFlashFrames == 0) setFlash();
}

void CardPopup2::setFlash() {
    // Looked up with find, so that an update without a card in place does nothing.
    if (Node* card = find("card/card_head/card_main")) playTimeline(*card, kCardLayout, "flash");
}

void showAsRemoval(Popup& dialog) {
    auto& button = dialog.at<Button>("popup/num_1/button_1");
    button.setTextures("btn_02_1b.png", "btn_02_2b.png");
    button.at<Text>("text").setOutline({0, 19, 191}, 3);
}
