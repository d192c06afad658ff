/*
 * Keeps a grid of character cells in step with the player's records, the sort order and the
 * player's choices. In each visible frame, update() has refreshItems() compare the records'
 * revision and the order with those last used, and only a difference that shows rebuilds the rows
 * through change(). Items, cells and selection flags share one index, the display position, so
 * they have to change together. Each cell on screen is then marked afresh, and its colour carries
 * the result: gray means blocked, and the touch handlers read that colour back.
 */
#include "Game/Collection/CharaList.h"

#include <algorithm>
#include <tuple>

#include "Game/Collection/Cells.h"
#include "Game/Collection/CharaDeck.h"
#include "Game/Collection/CharaEvolution.h"
#include "Game/Collection/CharaInfoMain.h"
#include "Game/Collection/CharaInfoMaster.h"
#include "Game/Records/CharaStats.h"
#include "Game/Records/Comparators.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "Game/Training/Traning.h"
#include "Game/TutorialState.h"
#include "System/Effects.h"
#include "System/MasterData.h"
#include "engine/ui/ListView.h"

namespace {

constexpr float kLevelX = 50;
/// A multiple selection always leaves enough characters for a deck.
constexpr int kFewestLeft = UserDeckData::kSlotCount;

using Comparator = bool (*)(const UserCharaData&, const UserCharaData&);

/// For each sort key, its first direction and the other.
constexpr Comparator kComparators[][2] = {
    {chara_compare_time, chara_compare_time_re},
    {chara_compare_level_re, chara_compare_level},
    {chara_compare_rare_re, chara_compare_rare},
};

bool showTheSame(const std::vector<UserCharaData>& a, const std::vector<UserCharaData>& b) {
    // Ties references, so no strings or lists are copied. A change to a field left out here
    // rebuilds nothing unless it moves a character to another place.
    const auto shown = [](const UserCharaData& chara) {
        return std::tie(chara.objectId, chara.masterId, chara.level, chara.cardIds, chara.abilityLevels,
                        chara.traningLevels);
    };
    return std::ranges::equal(a, b, {}, shown, shown);
}

void startTraning(const std::string& objectId) {
    screens().openPage<Traning>("育成ホーム").Setting(objectId);
}

}  // namespace

void CharaList::Setting() {
    m_sortReverse = false;
    for (const SortKey key : {SortKey::Time, SortKey::Level, SortKey::Rare}) {
        auto* button = find<Button>(sret("main/sort/sort_button_%d", key));
        if (!button) continue;
        onRelease(passThrough(*button), Se::Button, [this, key] {
            // Has to run before m_sortKey is overwritten, since it tells a repeated press from a
            // new key. From Time, pressing Level gives Level unreversed, a second press reverses
            // it, and a third turns it back.
            m_sortReverse = m_sortKey == key && !m_sortReverse;
            m_sortKey = key;
        });
    }
    setReturnEvent([this] { close(); });
}

void CharaList::setReturnEvent(Callback action) {
    onRelease(at<Button>("main/return_button"), Se::Button, std::move(action));
}

std::vector<UserCharaData> CharaList::getCharaList() const {
    std::vector<UserCharaData> charas;
    charas.reserve(playerRecords().getCharaMap().size());
    for (const auto& [objectId, chara] : playerRecords().getCharaMap()) charas.push_back(chara);
    return charas;
}

void CharaList::update(float) {
    if (!isVisible()) return;
    refreshItems();

    // The answer holds for all cells of this frame, so the selection is counted once and not once
    // per cell.
    const bool locked = isLock();
    for (int index = 0; index < std::ssize(m_cells); ++index) {
        Node& row = *m_cells[index].row;
        // A glint out of sight waits, so that a long grid costs no more per frame than a short one.
        row.setActionsPaused(row.isCulled());
        if (!row.isCulled()) markCell(index, locked);
    }
}

// Two gates stand before the costly rebuild. An unchanged revision and order end the work before
// anything is copied; after sorting, a list that still shows the same ends it before the rows are
// torn down.
void CharaList::refreshItems() {
    // Items kept by the subclass change only with the order.
    const SortedFrom now{m_keepItems ? 0 : playerRecords().charaRevision(), m_sortKey, m_sortReverse};
    if (now == m_sortedFrom) return;
    m_sortedFrom = now;

    // The rows of kComparators follow the order of SortKey, and m_sortReverse picks the column:
    // Level reversed reads row 1, column 1, which is chara_compare_level.
    std::vector<UserCharaData> source = m_keepItems ? m_items : getCharaList();
    // Stable, because the characters of one draw share their creation time.
    std::ranges::stable_sort(source, kComparators[static_cast<int>(m_sortKey)][m_sortReverse]);
    if (showTheSame(source, m_items)) return;

    // Has to be read before m_items is replaced, because the flags count by the old positions. The
    // choice then follows the objectId: if the only chosen one of four characters moves from
    // position 0 to 3, the flags become false, false, false, true. A chosen character that is gone
    // drops out.
    const std::vector<UserCharaData> selected = selectedCharas();
    m_items = std::move(source);
    if (m_multiSelect) {
        m_selected.clear();
        for (const UserCharaData& item : m_items) {
            m_selected.push_back(std::ranges::count(selected, item.objectId, &UserCharaData::objectId) > 0);
        }
    }
    change();
}

void CharaList::change() {
    // Emptied first because setUpCell() appends, and a cell's place in m_cells has to equal the
    // index of its item.
    m_cells.clear();
    fillCellRows(at<ListView>("main/list_head/list"), "CharaLine.csb", static_cast<int>(m_items.size()),
                 [this](Widget& row, Node& cell, int index) { setUpCell(row, cell.at<Button>("button"), index); });
}

void CharaList::setUpCell(Widget& row, Button& button, int index) {
    const UserCharaData& chara = m_items[index];
    const int rare = convertInteger(masterRow("chara", chara.masterId), "rare");
    if (glints(rare)) setMaskFlash(button.at("mask_data"), kGlintSeconds);
    button.setTexture(charaFramePicture(rare));
    button.at("select").setVisible(isSelected(index));
    button.at("new").setVisible(m_showNew && index < std::ssize(m_newMarks) && m_newMarks[index]);
    // Runs after the frame and the marks are set, so an override can replace what the lines above
    // have painted.
    charaUpdate(chara, button);

    m_cells.push_back({row, button, button.at("select"), button.at<Sprite>("text")});
    // Reads the cell back from m_cells, so it has to follow the push_back.
    listenToCell(index);
}

void CharaList::charaUpdate(const UserCharaData& chara, Button& cell) {
    showCharaIcon(cell, chara.masterId);
    auto& level = cell.at<engine::Label>("lv");
    level.setString(chara.level == charaMaxLevel(chara.masterId) ? "MAX" : sret("Lv %2d", chara.level));
    level.setX(kLevelX);
}

// The mark goes on provisionally at the press, and the end of the touch settles it from
// m_selected. Where that is empty, as in a list without multiple selection, the mark vanishes
// again.
void CharaList::listenToCell(int index) {
    // These refer to the nodes themselves and not to elements of m_cells, which can move in memory
    // as later cells are appended.
    Button& button = *m_cells[index].button;
    Node& mark = *m_cells[index].selectMark;
    const auto isBlocked = [&button] { return button.color() != engine::kWhite; };

    // A cell leaves the scene when the rows are rebuilt, and its index then means another character.
    CellActions actions;
    actions.onPress = [&mark, isBlocked] { mark.setVisible(!isBlocked()); };
    actions.onAbandon = button.guarded([this, &mark, index] {
        setCharaSelected(index, false);
        mark.setVisible(false);
    });
    // Only a finger that strays takes a choice back.
    actions.onCancel = button.guarded([this, &mark, index] { mark.setVisible(isSelected(index)); });
    actions.onTap = button.guarded([this, &mark, index, isBlocked] {
        // The colour is refreshed only by the next update(), so tapped() below still gets the same
        // answer although the choice has just changed.
        if (!isBlocked()) setCharaSelected(index, !isSelected(index));
        mark.setVisible(isSelected(index));
        tapped(m_items[index], isBlocked());
    });
    actions.onHold = button.guarded([this, &mark, index] {
        mark.setVisible(isSelected(index));
        held(m_items[index]);
    });
    onTapOrHold(passThrough(button), std::move(actions));
}

void CharaList::tapped(const UserCharaData& chara, bool blocked) const {
    if (blocked) return;
    switch (m_tapMode) {
        case TapMode::EquipPopup: CharaDeck::offerToAdd(chara.objectId); break;
        case TapMode::Traning: startTraning(chara.objectId); break;
        case TapMode::Evolution: screens().openPage<CharaEvolution>("ヲタ進化").Setting(chara.objectId); break;
        case TapMode::None:
        case TapMode::GachaResult:
        case TapMode::PictureBook: break;
    }
}

void CharaList::held(const UserCharaData& chara) const {
    const char* title = CharaInfoMain::kPageName;
    switch (m_tapMode) {
        case TapMode::None:
        case TapMode::EquipPopup:
        case TapMode::Evolution: screens().openPage<CharaInfoMain>(title).Setting(chara.objectId); break;
        case TapMode::GachaResult: screens().openFading<CharaInfoMain>(title).Setting(chara.objectId); break;
        case TapMode::PictureBook: screens().openPage<CharaInfoMaster>(title).Setting(chara.masterId); break;
        case TapMode::Traning:
            if (tutorialState().isTutorialFinished()) startTraning(chara.objectId);
            break;
    }
}

void CharaList::markCell(int index, bool locked) {
    const Cell& cell = m_cells[index];
    const UserCharaData& chara = m_items[index];

    // A visible mark outranks every block, so a chosen cell stays white and can be tapped off
    // again once the limit is reached.
    const char* picture = cell.selectMark->isVisible() ? nullptr : blockedPicture(chara, locked);
    cell.button->setColor(picture ? engine::kGray : engine::kWhite);

    // The colour is already set, so this picture only informs: a deck member in these two lists
    // wears "equip_now.png" but stays white and can be chosen.
    const bool tellsOfDecks = m_listKind == ListKind::Traning || m_listKind == ListKind::Evolution;
    if (!picture && tellsOfDecks && playerRecords().isDeck(chara.objectId)) picture = "equip_now.png";
    cell.overlay->setVisible(picture != nullptr);
    if (picture) cell.overlay->setTexture(picture);
}

// The order of the tests decides which reason shows when several apply, and the lock comes first.
// Once locked, every character gets a picture, even where m_markBlocked is off.
const char* CharaList::blockedPicture(const UserCharaData& chara, bool locked) const {
    if (!m_markBlocked && !locked) return nullptr;
    if (m_listKind == ListKind::Deck) {
        if (locked) return "deck_over.png";
        if (playerRecords().isDeck(getDeck(), chara.objectId)) return "equip_now.png";
        const int type = convertInteger(masterRow("chara", chara.masterId), "type");
        return playerRecords().isDeckCharaType(getDeck(), type) ? "type_equip.png" : nullptr;
    }
    if (locked) return "select_ng.png";
    if (playerRecords().isDeck(chara.objectId)) return "equip_now.png";
    return playerRecords().isMainOta(chara.objectId) ? "main_ota.png" : nullptr;
}

// With kFewestLeft + 2 items in a multiple selection, one chosen leaves kFewestLeft + 1 and the
// list stays open; the second leaves exactly kFewestLeft and locks it. A list that starts with
// kFewestLeft items or fewer is locked from the outset. In a deck list the lock means that no slot
// of the current deck is empty.
bool CharaList::isLock() const {
    const auto selectedCount = std::ranges::count(m_selected, true);
    if (m_selectedMax != kNoLimit && selectedCount >= m_selectedMax) return true;
    if (m_listKind == ListKind::Deck) {
        return std::ranges::none_of(playerRecords().getDeck().decks[playerRecords().getCurrentDeck()],
                                    &std::string::empty);
    }
    return m_multiSelect && std::ssize(m_items) - selectedCount <= kFewestLeft;
}

// An empty list counts as all blocked. One chosen character is enough for false, since that choice
// can still be taken back.
bool CharaList::isCharaNGAll() const {
    const bool locked = isLock();
    for (int index = 0; index < std::ssize(m_items); ++index) {
        if (isSelected(index) || !blockedPicture(m_items[index], locked)) return false;
    }
    return true;
}

bool CharaList::isSelected(int index) const {
    // The range check covers lists whose m_selected is empty; each position then reads as not
    // chosen.
    return index >= 0 && index < std::ssize(m_selected) && m_selected[index];
}

void CharaList::setCharaSelected(int index, bool selected) {
    if (index >= 0 && index < std::ssize(m_selected)) m_selected[index] = selected;
}

std::vector<UserCharaData> CharaList::selectedCharas() const {
    std::vector<UserCharaData> charas;
    for (int index = 0; index < std::ssize(m_selected); ++index) {
        if (m_selected[index]) charas.push_back(m_items[index]);
    }
    return charas;
}

void CharaList::clear() {
    for (const Cell& cell : m_cells) cell.selectMark->setVisible(false);
}
