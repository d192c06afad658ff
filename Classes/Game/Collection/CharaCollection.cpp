/*
 * Makes a picture book out of the character list by handing it one made-up record for each row of
 * the master data in place of the player's own characters.
 */
#include "Game/Collection/CharaCollection.h"

#include "Game/Collection/Cells.h"
#include "System/MasterData.h"

void CharaCollection::Setting() {
    loadMenu("CharaStrengthSelect.csb");
    m_tapMode = TapMode::PictureBook;
    CharaList::Setting();
    m_sortKey = SortKey::Rare;
    m_sortReverse = true;

    at<Sprite>("main/list_head/bg").setTexture("bg_card_hensei1.png");
    // The made-up records carry nothing but ids, so there is no time or level to sort them by.
    for (const SortKey key : {SortKey::Time, SortKey::Level}) {
        at(sret("main/sort/sort_button_%d", key)).setVisible(false);
    }
    update(0);
}

std::vector<UserCharaData> CharaCollection::getCharaList() const {
    std::vector<UserCharaData> charas(masterCount("chara"));
    for (int id = 0; id < std::ssize(charas); ++id) {
        // The object id is just the master id as text, such as "12" for row 12, and names no owned
        // character.
        charas[id].objectId = to_string_int(id);
        charas[id].masterId = id;
    }
    return charas;
}

void CharaCollection::charaUpdate(const UserCharaData& chara, Button& cell) {
    showCharaBookIcon(cell, chara.masterId);
}
