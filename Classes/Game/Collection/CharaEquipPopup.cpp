/*
 * Fills a two-button dialog with a character's profile, status and equipped cards; the caller
 * supplies the right button and with it what happens to the deck. The buttons are set up first, so
 * that for a removal the right one can then be recoloured.
 */
#include "Game/Collection/CharaEquipPopup.h"

#include "Game/Collection/CardPopup2.h"
#include "Game/Collection/Cells.h"
#include "Game/Collection/CharaProfile.h"
#include "Game/Collection/DeckTutorial.h"
#include "Game/Records/CardText.h"
#include "Game/Records/PlayerRecords.h"
#include "System/MasterData.h"

namespace {

std::vector<int> equippedCards(const UserCharaData& chara) {
    std::vector<int> equipped;
    int index = 0;
    for (const int cardId : convertIntegerList(masterRow("chara", chara.masterId), "behavior")) {
        // The index moves on for every card, equipped or not, because the flags go by position in
        // the full list. With cards 10, 11, 12 and flags on positions 0 and 2, the result is 10
        // and 12.
        if (chara.getCardEquip(index++)) equipped.push_back(cardId);
    }
    return equipped;
}

}  // namespace

void CharaEquipPopup::Setting(const std::string& objectId, Purpose purpose, const DialogButton& action) {
    ask("", "", {"閉じる"}, action);
    const UserCharaData chara = playerRecords().getCharaData(objectId);
    showCharaProfile(menu(), chara.masterId);
    showCharaStatus(at("status"), chara, {.atMax = 228, .belowMax = 196});
    if (purpose == Purpose::Remove) showAsRemoval(*this);
    showEquippedCards(chara);
    deck_tutorial::equipPopupOpened(at("tutorial"));
}

void CharaEquipPopup::showEquippedCards(const UserCharaData& chara) {
    const std::vector<int> cardIds = equippedCards(chara);
    for (int index = 0; index < std::ssize(cardIds); ++index) {
        Node& row = at(sret("card_line_%d", index / kCellsPerRow));
        row.setVisible(true);

        Node& card = cellAt(row, index % kCellsPerRow);
        card.setVisible(true);
        cardSetting(card, "mm", cardIds[index]);
        onRelease(passThrough(card.at<Widget>("button")), Se::CardOpen,
                  [cardId = cardIds[index]] { CardPopup2::show(cardId); });
    }
}
