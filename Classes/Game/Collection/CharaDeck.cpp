/*
 * Runs the deck editor, with the strip of decks above the inherited character list. A tap on a
 * member offers to remove it and a hold opens its detail page, while offerToAdd serves the other
 * direction. Both changes go to the deck that the player's records call current at the moment the
 * dialog's action runs. The strip catches up on the next update that finds it out of date.
 */
#include "Game/Collection/CharaDeck.h"

#include <algorithm>

#include "Game/Collection/CharaEquipPopup.h"
#include "Game/Collection/CharaInfoMain.h"
#include "Game/Collection/DeckTutorial.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "System/MasterData.h"
#include "engine/ui/ListView.h"

namespace {

// Hands out the stored deck itself and not a copy, so whoever changes it must save afterwards.
UserDeckData::Deck& currentDeck() {
    return playerRecords().getDeck().decks[playerRecords().getCurrentDeck()];
}

void addToCurrentDeck(const std::string& objectId) {
    const UserDeckData::Deck& deck = currentDeck();
    // A character can be in a deck only once and needs a free slot. Otherwise nothing changes, and
    // the tutorial is not told of a new member.
    if (std::ranges::count(deck, objectId) > 0 || std::ranges::count(deck, "") == 0) return;
    playerRecords().addDeck(playerRecords().getCurrentDeck(), objectId);
    deck_tutorial::memberAdded();
}

/// The members behind the gap move up.
void removeFromCurrentDeck(const std::string& objectId) {
    UserDeckData::Deck& deck = currentDeck();
    // Removing B from A, B, C first gives A, empty, C, and then A, C, empty. The partition must be
    // stable to keep the remaining members in their order, and the number of slots stays the same.
    std::ranges::replace(deck, objectId, std::string());
    std::ranges::stable_partition(deck, [](const std::string& slot) { return !slot.empty(); });
    playerRecords().getDeck().save();
}

void offerToRemove(const std::string& objectId) {
    screens().openDialog<CharaEquipPopup>().Setting(objectId, CharaEquipPopup::Purpose::Remove,
                                                    {"外す", [objectId] { removeFromCurrentDeck(objectId); }});
}

void listenToSlot(Button& slot, const std::string& objectId) {
    CellActions actions;
    actions.swellSeconds = 0;
    actions.onTap = slot.guarded([objectId] { offerToRemove(objectId); });
    actions.onHold = [objectId] { screens().openPage<CharaInfoMain>(CharaInfoMain::kPageName).Setting(objectId); };
    onTapOrHold(slot, std::move(actions));
}

}  // namespace

void CharaDeck::offerToAdd(const std::string& objectId) {
    screens().openDialog<CharaEquipPopup>().Setting(
        objectId, CharaEquipPopup::Purpose::Add,
        {"デッキに入れる", [objectId] { addToCurrentDeck(objectId); }, Se::Decide});
}

void CharaDeck::Setting() {
    loadMenu("CharaDeck.csb");
    CharaList::Setting();
    m_markBlocked = true;
    m_listKind = ListKind::Deck;
    m_tapMode = TapMode::EquipPopup;
    setSelectedMax(UserDeckData::kSlotCount);

    m_decks.onMember = listenToSlot;
    m_decks.onTurn = deck_tutorial::deckTurned;
    m_decks.setUp(at<ListView>("deck_list"), menu(), "DeckLine.csb");
    update(0);
    tutorialCheck();
}

void CharaDeck::update(float seconds) {
    // The strip is brought up to date before the base class updates the character list, and the
    // tutorial looks at the decks again after each rebuild.
    if (m_decks.isOutOfDate()) {
        m_decks.stageDeckCreate();
        tutorialCheck();
    }
    // Set on every update, so the text follows the deck that the strip is turned to.
    at<Text>("description").setString(sret("特性: %s", convertString(masterRow("ota_type", getDeck()), "description")));
    CharaList::update(seconds);
}

void CharaDeck::tutorialCheck() const {
    if (deck_tutorial::isRunning()) deck_tutorial::decksShown(isCharaNGAll());
}
