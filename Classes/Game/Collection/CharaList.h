// The scrolling grid of characters, five to a row, under every screen on which characters are chosen or shown.
// A subclass loads a layout that holds `cells.grid` (content/lib/cells.lua) and sets the fields below.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Game/Records/UserCharaData.h"
#include "System/Screen.h"

class CharaList : public Screen {
public:
    /// Wires the sort buttons and the return button.
    virtual void Setting();
    /// Follows the owned characters, and greys the cells that cannot be chosen.
    void update(float seconds) override;

    /// What "main/return_button" does when it is released.
    void setReturnEvent(Callback action);
    void setSelectedMax(int count) { m_selectedMax = count; }
    void setCharaSelected(int index, bool selected);
    /// Hides every selection mark.
    void clear();
    /// Builds the rows anew from the items.
    void change();

    /// Whether nothing more may be chosen.
    bool isLock() const;
    /// Whether every character shown is blocked.
    bool isCharaNGAll() const;

protected:
    /// Picks the rules by which cells are blocked.
    enum class ListKind { Deck, Plain, Traning, Evolution };
    enum class SortKey { Time, Level, Rare };
    enum class TapMode { None, EquipPopup, Traning, Evolution, GachaResult, PictureBook };

    static constexpr int kNoLimit = -1;

    /// The deck being edited.
    virtual int getDeck() const { return -1; }
    /// The characters to show, unsorted.
    virtual std::vector<UserCharaData> getCharaList() const;
    /// Paints one cell.
    virtual void charaUpdate(const UserCharaData& chara, Button& cell);

    /// In display order.
    std::vector<UserCharaData> selectedCharas() const;

    bool m_multiSelect = false;
    bool m_markBlocked = false;
    ListKind m_listKind = ListKind::Plain;
    SortKey m_sortKey = SortKey::Time;
    bool m_sortReverse = false;
    TapMode m_tapMode = TapMode::None;
    int m_selectedMax = kNoLimit;
    bool m_showNew = false;
    /// The subclass fills the items itself, and getCharaList is not asked.
    bool m_keepItems = false;

    std::vector<UserCharaData> m_items;
    /// One for each item while m_multiSelect is set.
    std::vector<bool> m_selected;
    /// By display position.
    std::vector<bool> m_newMarks;

private:
    /// The nodes of a cell that every frame looks at.
    struct Cell {
        Ref<Node> row;
        Ref<Button> button;
        Ref<Node> selectMark;
        Ref<Sprite> overlay;
    };

    void refreshItems();
    void setUpCell(Widget& row, Button& button, int index);
    void listenToCell(int index);
    void markCell(int index, bool locked);
    /// The picture that says why the character cannot be chosen, or null.
    const char* blockedPicture(const UserCharaData& chara, bool locked) const;
    bool isSelected(int index) const;
    void tapped(const UserCharaData& chara, bool blocked) const;
    void held(const UserCharaData& chara) const;

    /// What the items were last sorted from, and how; while it stands, sorting again would change nothing.
    struct SortedFrom {
        std::uint64_t charaRevision;
        SortKey key;
        bool reverse;
        bool operator==(const SortedFrom&) const = default;
    };

    std::vector<Cell> m_cells;
    std::optional<SortedFrom> m_sortedFrom;
};
