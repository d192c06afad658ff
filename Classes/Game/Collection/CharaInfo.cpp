/*
 * Sets up the frame of a detail page and tells the deck tutorial when the page opens and when its
 * return button closes it. Setting must run before main_setting, which fills nodes of the layout
 * loaded there.
 */
#include "Game/Collection/CharaInfo.h"

#include "Game/Collection/CharaProfile.h"
#include "Game/Collection/DeckTutorial.h"
#include "Game/HeaderBar.h"
#include "System/MasterData.h"

void CharaInfo::Setting() {
    loadMenu("CharaInfo.csb");
    setReturnEvent([this] {
        deck_tutorial::detailClosed();
        close();
    });
    update(0);
    deck_tutorial::detailOpened();
}

void CharaInfo::setReturnEvent(Callback action) {
    onRelease(passThrough(at<Button>("return_button")), Se::Button, std::move(action));
}

void CharaInfo::update(float) {
    headerUpdate(at("header"), *this, name());
}

void CharaInfo::main_setting(int masterId) {
    showCharaProfile(menu(), masterId);
    at<Text>("desc_head/description").setString(convertString(masterRow("chara", masterId), "description"));
}
