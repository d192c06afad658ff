// The base of the lists of goods: five to a row, sorted by time or by rarity. A tap selects, and a long press opens
// the detail page or reports the item to whoever opened the list.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Game/Records/UserGoodsData.h"
#include "System/Screen.h"

class GoodsList : public Screen {
public:
    static constexpr int kNoLimit = -1;

    /// Gets the object id of every item that is held. Set it after Setting().
    std::function<void(const std::string& objectId)> goodsCallback;

    virtual void Setting() = 0;
    void update(float seconds) override;

    /// Whether as many items are selected as may be.
    bool isLock() const;
    void setGoodsSelected(int index, bool selected);
    void setSelectedMax(int limit);
    /// Selects nothing.
    void clear();
    void setReturnEvent(Callback action);

protected:
    /// What the items are listed for, which decides those that are marked as unfit.
    enum class Purpose { Plain, Sell, Use };
    enum class DetailPage { Owned, None, Master };
    /// The numbers of the sort buttons.
    enum class SortKey { Time, Rarity };

    struct Options {
        bool selectable = false;
        Purpose purpose = Purpose::Plain;
        DetailPage detailPage = DetailPage::None;
        SortKey sortKey = SortKey::Time;
        bool ascending = false;
        int limit = 5;
    };

    void setUp(const std::string& layout, const Options& options);
    Button& sortButton(SortKey key) const;

    virtual bool isCollection() const { return false; }
    /// The items to show, in any order.
    virtual std::vector<UserGoodsData> getGoodsList() const;

    const std::vector<UserGoodsData>& shownGoods() const { return m_shown; }
    /// In the order of the list.
    std::vector<UserGoodsData> selectedGoods() const;

private:
    struct Cell {
        Button* button;
        int index;
    };

    void chooseSort(SortKey key);
    void sortAndShow();
    void change();
    void fillRowsInView();
    void fillCell(Button& button, int index);
    void wireCell(Button& button, int index);
    void held(const UserGoodsData& goods);

    bool isSelected(int index) const { return m_selected.contains(m_shown[index].objectId); }
    /// The picture that says why an item cannot be chosen, or null if it can.
    const char* refusalOf(int index) const;
    void showMarks(const Cell& cell) const;
    void showAllMarks() const;

    Options m_options;
    /// As getGoodsList() last gave them, to notice a change without sorting.
    std::vector<UserGoodsData> m_unsorted;
    std::vector<UserGoodsData> m_shown;
    /// Object ids, so that the selection survives sorting.
    std::set<std::string> m_selected;
    /// Only the rows that have come into view have cells.
    std::vector<Cell> m_cells;
    Size m_rowSize;
};
