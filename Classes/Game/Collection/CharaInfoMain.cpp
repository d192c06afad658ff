/*
 * Completes the shared detail page with an owned character's status, its training values and a
 * button that opens its card list. The base Setting comes first, as it loads the layout that
 * everything after it fills.
 */
#include "Game/Collection/CharaInfoMain.h"

#include "Game/Collection/CardList.h"
#include "Game/Collection/CharaProfile.h"
#include "Game/Records/PlayerRecords.h"

void CharaInfoMain::Setting(const std::string& objectId) {
    CharaInfo::Setting();
    const UserCharaData chara = playerRecords().getCharaData(objectId);

    at("status").setVisible(true);
    showCharaStatus(at("status"), chara, {.atMax = 230, .belowMax = 195});
    at("traning_param").setVisible(true);
    for (int index = 0; index < UserCharaData::kParamCount; ++index) {
        at<Text>(sret("traning_param/param_%d", index)).setString(to_string_int(chara.getParam(index)));
    }
    main_setting(chara.masterId);
    // Keeps only the object id, so the card list looks the character up afresh when it opens.
    onRelease(at<Button>("behavior/card_button"), Se::CardOpen, [objectId] { CardList::open(objectId); });
}
