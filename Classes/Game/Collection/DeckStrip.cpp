/*
 * Builds one page per deck from a copy of the player's decks and scrolls between them. The arrows
 * are the way to turn: each press moves m_deck, stores it as the player's current deck, scrolls
 * the list and then tells onTurn. The copy lets an owner ask isOutOfDate() and rebuild with
 * stageDeckCreate() when the members have changed.
 */
#include "Game/Collection/DeckStrip.h"

#include <algorithm>

#include "Game/Collection/Cells.h"
#include "Game/Records/PlayerRecords.h"
#include "System/Effects.h"
#include "System/MasterData.h"
#include "System/Screen.h"
#include "engine/ui/ListView.h"

namespace {

constexpr int kLastDeck = UserDeckData::kDeckCount - 1;
constexpr float kSwayDistance = 10;
constexpr float kSwaySeconds = 0.7f;
constexpr float kTurnSeconds = 0.3f;

}  // namespace

// Set onMember before this call, because the pages are built at its end. The arrow handlers keep
// this, so the strip must stay at its address while they can fire.
void DeckStrip::setUp(ListView& list, Node& arrows, std::string pageFile) {
    m_list = list;
    m_left = arrows.at<Widget>("deck_left");
    m_right = arrows.at<Widget>("deck_right");
    m_pageFile = std::move(pageFile);
    m_deck = playerRecords().getCurrentDeck();

    // Dragging the list would bring another deck into view than the one in use.
    list.setTouchEnabled(false);
    onRelease(passThrough(*m_left), Se::Button, [this] { turn(Turn::Left); });
    onRelease(passThrough(*m_right), Se::Button, [this] { turn(Turn::Right); });
    setRightLeftAnimeStart(*m_left, kSwayDistance, kSwaySeconds);
    setLeftRightAnimeStart(*m_right, kSwayDistance, kSwaySeconds);
    showArrows();
    stageDeckCreate();
}

void DeckStrip::stageDeckCreate() {
    m_shown = playerRecords().getDeck();
    m_list->removeAllItems();
    for (int deck = 0; deck <= kLastDeck; ++deck) m_list->appendWrapped(buildPage(deck));
    m_list->scrollToItem(m_deck);
}

bool DeckStrip::isOutOfDate() const {
    // Compares the members alone, so turning to another deck does not make the pages out of date.
    return m_shown.decks != playerRecords().getDeck().decks;
}

Node& DeckStrip::buildPage(int deck) const {
    Node& page = loadLayout(m_pageFile);
    page.setName(sret("deck_%d", deck));
    showDeckFrame(page, deck, convertString(masterRow("ota_type", deck), "name") + "ヲタ");

    int place = 0;
    for (const std::string& objectId : m_shown.decks[deck]) {
        // Empty slots are skipped without using up a place, so members close up to the left: slots
        // a, empty, b fill button_0 and button_1. A button's place is therefore not its slot
        // number.
        if (objectId.empty()) continue;
        Button& slot = showDeckChara(page, place++, playerRecords().getCharaData(objectId).masterId);
        if (onMember) onMember(slot, objectId);
    }
    return page;
}

void DeckStrip::turn(Turn direction) {
    // Left adds -1 and Right adds 1; the clamp keeps a press at either end on the same deck.
    m_deck = std::clamp(m_deck + static_cast<int>(direction), 0, kLastDeck);
    playerRecords().setCurrentDeck(m_deck);
    m_list->scrollToItem(m_deck, kTurnSeconds);
    showArrows();
    if (onTurn) onTurn(direction);
}

void DeckStrip::showArrows() {
    m_left->setVisible(m_deck != 0);
    m_right->setVisible(m_deck != kLastDeck);
}

void showDeckFrame(Node& line, int type, const std::string& title) {
    line.at<Sprite>("bg").setTexture(sret("frame_%d.png", type));
    line.at<Text>("bg/title").setString(title);
}

Button& showDeckSlot(Node& line, int place, const std::string& picture) {
    auto& slot = line.at<Button>(sret("bg/button_%d", place));
    slot.setTexture(picture);
    slot.setVisible(true);
    passThrough(slot);
    return slot;
}

Button& showDeckChara(Node& line, int place, int masterId) {
    Button& slot = showDeckSlot(line, place, sret("chara_%03d.png", masterId));
    auto& stars = slot.at<Sprite>("rare");
    stars.setTexture(rarityPicture(convertInteger(masterRow("chara", masterId), "rare")));
    stars.setVisible(true);
    return slot;
}
