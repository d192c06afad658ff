/*
 * Fills the character page from a master id alone, so no owned character is needed, and blackens
 * the figure of one the player has not had.
 */
#include "Game/Collection/CharaInfoMaster.h"

#include "Game/Collection/CardList.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"

void CharaInfoMaster::showAsPopup(int masterId) {
    auto& page = screens().openFading<CharaInfoMaster>("キャラ詳細");
    page.Setting(masterId);
    page.at<Text>("return_button/title").setString("閉じる");
}

void CharaInfoMaster::Setting(int masterId) {
    CharaInfo::Setting();
    main_setting(masterId);
    // With no numbers beside it, the figure takes the middle.
    playMenu("alone");
    if (playerRecords().isNewChara(masterId)) {
        at("chara/player").setColor(engine::kBlack);
        at<Text>("desc_head/description").setString("未入手");
    }
    // Captures the id by value, because the handler runs after this method has returned.
    onRelease(at<Button>("behavior/card_button"), Se::CardOpen, [masterId] { CardListMain::open(masterId); });
}
