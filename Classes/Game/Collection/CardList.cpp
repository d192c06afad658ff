/*
 * Fills a grid with the card ids from a character's "behavior" master data and, for an owned
 * character, opens a dialog on a tap that equips or removes the card. Setting only loads the
 * layout; the grid appears on the first update that finds ids differing from m_cardIds, which
 * starts empty. Equip flags live in the player's record and go by position in that list, not by
 * card id. CardListMain shares the loading and filling but replaces the source of the character,
 * the equipped test and the tap.
 */
#include "Game/Collection/CardList.h"

#include "Game/Collection/CardPopup2.h"
#include "Game/Collection/Cells.h"
#include "Game/Records/CardText.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "System/MasterData.h"
#include "engine/ui/ListView.h"

namespace {

constexpr int kFewestEquipped = 4;
constexpr int kMostEquipped = 10;

const std::string& charaName(int masterId) {
    return convertString(masterRow("chara", masterId), "name");
}

void refuse(const std::string& title, const std::string& reason) {
    showNotice(title, reason, {"OK", {}, Se::None});
}

}  // namespace

void CardList::open(const std::string& objectId) {
    screens()
        .openFading<CardList>(charaName(playerRecords().getCharaData(objectId).masterId) + " カード装備")
        .Setting(objectId);
}

void CardList::Setting(const std::string& objectId) {
    m_objectId = objectId;
    loadList();
}

void CardList::loadList() {
    loadMenu(getCsdName());
    at<Text>("header/title").setString(name());
    setReturnEvent([this] { close(); });
}

void CardList::setReturnEvent(Callback action) {
    onRelease(at<Button>("main/return_button"), Se::Button, std::move(action));
}

int CardList::masterId() const {
    return playerRecords().getCharaData(m_objectId).masterId;
}

bool CardList::isEquipped(int index) const {
    return playerRecords().getCharaData(m_objectId).getCardEquip(index);
}

// Counts over m_cardIds, so the result is 0 until an update has filled the list.
int CardList::equipNum() const {
    int count = 0;
    for (int index = 0; index < std::ssize(m_cardIds); ++index) count += isEquipped(index);
    return count;
}

void CardList::update(float) {
    std::vector<int> cardIds = convertIntegerList(masterRow("chara", masterId()), "behavior");
    // The grid is rebuilt only when the ids themselves differ. Equipping leaves them equal, which
    // is why toggleEquip has to call change() on its own.
    if (cardIds == m_cardIds) return;
    m_cardIds = std::move(cardIds);
    change();
}

void CardList::change() {
    const auto fill = [this](Widget&, Node& card, int index) {
        cardSetting(card, "mm", m_cardIds[index]);
        card.at("set").setVisible(isEquipped(index));
        // The tap carries the position and not the card id, because the equip flag is stored by
        // position.
        onRelease(passThrough(card.at<Widget>("button")), Se::CardOpen, [this, index] { button_func(index); });
    };
    fillCellRows(at<ListView>("main/list_head/list"), "CardLine.csb", static_cast<int>(m_cardIds.size()), fill);
}

void CardList::button_func(int index) {
    if (lock(index)) return;
    const bool equipped = isEquipped(index);
    auto& popup = screens().openDialog<CardPopup2>();
    // The right button does not close the dialog by itself: a refusal leaves it open, and
    // toggleEquip closes it once the change is made.
    popup.Setting(m_cardIds[index], "カード装備", {"キャンセル"},
                  {.text = equipped ? "装備を外す" : "装備する",
                   .action = guarded([this, index, &popup] { toggleEquip(index, popup); }),
                   .sound = Se::None,
                   .closes = false});
    if (equipped) showAsRemoval(popup);
}

void CardList::toggleEquip(int index, Popup& cardPopup) {
    const bool equipped = isEquipped(index);
    // With 4 cards equipped a removal is refused, as it would leave 3; with 5 it goes through.
    // Adding is refused at 10 and still allowed at 9.
    if (equipped && equipNum() <= kFewestEquipped) return refuse("枚数不足", "3枚以下になる場合は装備を外せません");
    if (!equipped && equipNum() >= kMostEquipped) {
        return refuse("枚数オーバー", "11枚以上カードを装備することは出来ません");
    }
    playSe(Se::Decide);
    playerRecords().getCharaData(m_objectId).setCardEquip(index, !equipped);
    change();
    cardPopup.close();
}

void CardListMain::open(int masterId) {
    screens().openFading<CardListMain>(charaName(masterId) + " カード確認").Setting(masterId);
}

void CardListMain::Setting(int masterId) {
    // Has to be set before the first update, which reads the card ids through masterId().
    m_masterId = masterId;
    loadList();
}

void CardListMain::button_func(int index) {
    CardPopup2::show(m_cardIds[index]);
}
