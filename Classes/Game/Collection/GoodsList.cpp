/*
 * Keeps a scrolling grid of goods in step with the player's records. update() fetches the goods
 * and compares them with the last fetch; a difference leads through sortAndShow() to change(),
 * which lays down empty rows, and fillRowsInView() gives a row its cells once it is in view. Cells
 * refer to items by index in m_shown, while the selection holds object ids. Touches end in
 * setGoodsSelected() or held(), and the marks are then redrawn from the selection, the limit and
 * the purpose. A subclass calls setUp() before it touches its widgets, since that loads the
 * layout.
 */
#include "Game/Collection/GoodsList.h"

#include <algorithm>

#include "Game/Collection/Cells.h"
#include "Game/Collection/GoodsInfo.h"
#include "Game/Records/Comparators.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "System/Effects.h"
#include "System/MasterData.h"
#include "engine/ui/ListView.h"

namespace {

constexpr const char* kList = "main/list_head/list";
constexpr const char* kRowLayout = "GoodsLine.csb";
constexpr float kHoldSeconds = 0.55f;

/// The column "type" of "goods".
enum class GoodsType { Training, Treasure, Keepsake };

// Three frames cover all rarities: 0 and 1 give picture 00, 2 gives 01, and 3 or more gives 02.
std::string itemFramePicture(int rarity) {
    return sret("ota_ui_itemcard%02d.png", std::clamp(rarity - 1, 0, 2));
}

// Compares identity alone, so a change in an item's other data does not rebuild the list.
bool isSameItem(const UserGoodsData& a, const UserGoodsData& b) {
    return a.masterId == b.masterId && a.objectId == b.objectId;
}

}  // namespace

void GoodsList::setUp(const std::string& layout, const Options& options) {
    loadMenu(layout);
    m_options = options;
    // Measured on a copy of the row layout, because change() sizes its placeholders before their
    // content exists.
    m_rowSize = loadLayout(kRowLayout).size();
    goodsCallback = {};

    if (find("main/sort")) {
        for (SortKey key : {SortKey::Time, SortKey::Rarity})
            onRelease(passThrough(sortButton(key)), Se::Button, [this, key] { chooseSort(key); });
    }
    setReturnEvent([this] { close(); });
    // The call is virtual, so a subclass's update() runs here too and needs its widgets to be in
    // the layout.
    update(0);
}

Button& GoodsList::sortButton(SortKey key) const {
    return at<Button>(sret("main/sort/sort_button_%d", key));
}

// Does nothing if the layout has no such button. The button comes with the layout, so an opener's
// own action must be set after Setting().
void GoodsList::setReturnEvent(Callback action) {
    if (auto* button = find<Button>("main/return_button")) onRelease(*button, Se::Button, std::move(action));
}

std::vector<UserGoodsData> GoodsList::getGoodsList() const {
    std::vector<UserGoodsData> owned;
    owned.reserve(playerRecords().getGoodsMap().size());
    for (const auto& [objectId, goods] : playerRecords().getGoodsMap()) owned.push_back(goods);
    return owned;
}

void GoodsList::update(float) {
    if (std::vector<UserGoodsData> goods = getGoodsList(); !std::ranges::equal(goods, m_unsorted, isSameItem)) {
        m_unsorted = std::move(goods);
        sortAndShow();
    }
    // Runs even when the goods are unchanged, because scrolling alone brings unfilled rows into
    // view.
    fillRowsInView();
}

void GoodsList::chooseSort(SortKey key) {
    // Must come before the key is replaced, as it compares with the old one. From Time descending,
    // a tap on Time gives ascending and another gives descending again; a tap on Rarity starts at
    // descending.
    m_options.ascending = key == m_options.sortKey && !m_options.ascending;
    m_options.sortKey = key;
    sortAndShow();
}

void GoodsList::sortAndShow() {
    const auto byTime = m_options.ascending ? goods_compare_time : goods_compare_time_re;
    const auto byRarity = m_options.ascending ? goods_compare_rare : goods_compare_rare_re;
    std::vector<UserGoodsData> sorted = m_unsorted;
    // Stable, so items that compare as equal keep the order in which getGoodsList() gave them.
    std::ranges::stable_sort(sorted, m_options.sortKey == SortKey::Time ? byTime : byRarity);
    if (std::ranges::equal(sorted, m_shown, isSameItem)) return;

    m_shown = std::move(sorted);
    // The ids of items that are gone would still count towards the limit in isLock().
    std::erase_if(m_selected, [this](const std::string& objectId) {
        return std::ranges::find(m_shown, objectId, &UserGoodsData::objectId) == m_shown.end();
    });
    change();
}

void GoodsList::change() {
    auto& list = at<ListView>(kList);
    // The cells hold plain pointers to buttons inside the rows, so they are dropped together with
    // the rows.
    m_cells.clear();
    list.removeAllItems();
    // One placeholder for each started row: with five to a row, 12 items give first = 0, 5 and 10,
    // so three rows. Their size lets the list scroll correctly while they are empty.
    for (std::size_t first = 0; first < m_shown.size(); first += kCellsPerRow) {
        auto& place = create<Widget>();
        place.setSize(m_rowSize);
        list.append(place);
    }
    fillRowsInView();
}

void GoodsList::fillRowsInView() {
    const auto& list = at<ListView>(kList);
    for (int row = 0; row < list.itemCount(); ++row) {
        Node& place = list.item(row);
        // Having children is what marks a row as filled, so each row is built once and stays built
        // when it scrolls away.
        if (place.isCulled() || !place.children().empty()) continue;

        const Node& line = place.add(loadLayout(kRowLayout), "line");
        for (int column = 0; column < kCellsPerRow; ++column) {
            auto& button = cellAt(line, column).at<Button>("button");
            // With five columns, row 2, column 1 is item 11, the last of 12; columns 2 to 4 of
            // that row are hidden and get no Cell.
            const int index = row * kCellsPerRow + column;
            button.setVisible(index < std::ssize(m_shown));
            if (button.isVisible()) fillCell(button, index);
        }
    }
}

void GoodsList::fillCell(Button& button, int index) {
    const int goodsId = m_shown[index].masterId;
    const int rarity = convertInteger(masterRow("goods", goodsId), "rare");
    const bool neverOwned = playerRecords().isNewGoods(goodsId);

    if (glints(rarity)) setMaskFlash(button.at("mask_data"), kGlintSeconds);
    auto& icon = button.at<Sprite>("icon");
    icon.setTexture(sret("goods_%03d.png", goodsId));
    icon.setColor(neverOwned ? engine::kBlack : engine::kWhite);
    button.at<Sprite>("rare").setTexture(rarityPicture(rarity));

    button.setTexture(isCollection() ? charaFramePicture(rarity) : itemFramePicture(rarity));
    if (isCollection()) {
        auto& caption = button.at<Sprite>("down_text");
        caption.setTexture(neverOwned ? "new_get.png" : "got.png");
        caption.setVisible(true);
    }
    wireCell(button, index);
    showMarks(m_cells.emplace_back(&button, index));
}

void GoodsList::wireCell(Button& button, int index) {
    CellActions actions{.pressSe = Se::None, .swellSeconds = 0.07f};
    actions.onPress = [this, &button, index] {
        // Only a preview: the selection changes in onTap, and showAllMarks() puts the true state
        // back after a cancel or a hold.
        if (!refusalOf(index)) button.at("select").setVisible(true);
        // The sound comes at the moment of a long press, whether or not the press lasts that long.
        after(kHoldSeconds, [] { playSe(Se::Button); });
    };
    // A refused item passes false here, which removes nothing and only redraws the marks.
    actions.onTap = [this, index] { setGoodsSelected(index, !isSelected(index) && !refusalOf(index)); };
    actions.onAbandon = [this, index] { setGoodsSelected(index, false); };
    // Only a finger that strays takes a choice back.
    actions.onCancel = [this] { showAllMarks(); };
    // Takes a copy of the item instead of its index, so a hold reports what was pressed even if
    // the order has changed since.
    actions.onHold = [this, goods = m_shown[index]] { held(goods); };

    // The list may be rebuilt under the finger, and then the index means another item.
    actions.onTap = button.guarded(std::move(actions.onTap));
    actions.onAbandon = button.guarded(std::move(actions.onAbandon));
    onTapOrHold(passThrough(button), std::move(actions));
}

// The detail page and the callback are independent: with DetailPage::None the callback alone hears
// of the hold.
void GoodsList::held(const UserGoodsData& goods) {
    showAllMarks();
    if (m_options.detailPage == DetailPage::Owned)
        screens().openPage<GoodsInfoMain>(GoodsInfo::kPageName).Setting(goods.objectId);
    if (m_options.detailPage == DetailPage::Master)
        screens().openPage<GoodsInfoMaster>(GoodsInfo::kPageName).Setting(goods.masterId, false);
    if (goodsCallback) goodsCallback(goods.objectId);
}

// Uses >= because setSelectedMax() can lower the limit below the number already selected, and it
// does not unselect anything.
bool GoodsList::isLock() const {
    return m_options.limit != kNoLimit && std::ssize(m_selected) >= m_options.limit;
}

// Does not test the limit or the purpose; onTap asks refusalOf() before it selects. In a list that
// is not selectable, a request to select falls through to the erase and changes nothing.
void GoodsList::setGoodsSelected(int index, bool selected) {
    if (index < 0 || index >= std::ssize(m_shown)) return;
    if (selected && m_options.selectable) {
        m_selected.insert(m_shown[index].objectId);
    } else {
        m_selected.erase(m_shown[index].objectId);
    }
    showAllMarks();
}

void GoodsList::setSelectedMax(int limit) {
    m_options.limit = limit;
    showAllMarks();
}

void GoodsList::clear() {
    m_selected.clear();
    showAllMarks();
}

// Walks the shown items and not the set, whose order is that of the ids.
std::vector<UserGoodsData> GoodsList::selectedGoods() const {
    std::vector<UserGoodsData> selected;
    for (int index = 0; index < std::ssize(m_shown); ++index) {
        if (isSelected(index)) selected.push_back(m_shown[index]);
    }
    return selected;
}

const char* GoodsList::refusalOf(int index) const {
    // Comes first so that a selected item can still be unselected when the limit is reached.
    if (isSelected(index)) return nullptr;
    if (isLock()) return "select_max.png";

    const Row& goods = masterRow("goods", m_shown[index].masterId);
    const auto type = static_cast<GoodsType>(convertInteger(goods, "type"));
    // A treasure with a price of 300 can be sold but not used, while a keepsake can be neither,
    // whatever its price. Purpose::Plain refuses only for the limit.
    const bool priceless = convertInteger(goods, "price") == 0 || type == GoodsType::Keepsake;
    if (m_options.purpose == Purpose::Sell && priceless) return "sell_ng.png";
    if (m_options.purpose == Purpose::Use && (priceless || type == GoodsType::Treasure)) return "use_ng.png";
    return nullptr;
}

void GoodsList::showMarks(const Cell& cell) const {
    const char* refusal = refusalOf(cell.index);
    cell.button->at("select").setVisible(isSelected(cell.index));
    cell.button->setColor(refusal ? engine::kGray : engine::kWhite);
    auto& mark = cell.button->at<Sprite>("text");
    mark.setVisible(refusal != nullptr);
    if (refusal) mark.setTexture(refusal);
}

void GoodsList::showAllMarks() const {
    for (const Cell& cell : m_cells) showMarks(cell);
}
