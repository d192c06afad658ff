/*
 * Lists the whole goods table in place of the player's own items.
 */
#include "Game/Collection/GoodsCollection.h"

#include "System/MasterData.h"

void GoodsCollection::Setting() {
    setUp("GoodsCollection.csb", {.detailPage = DetailPage::Master, .sortKey = SortKey::Rarity, .ascending = true});
    at<Sprite>("main/list_head/bg").setTexture("bg_card_hensei1.png");
    sortButton(SortKey::Time).setVisible(false);
}

std::vector<UserGoodsData> GoodsCollection::getGoodsList() const {
    std::vector<UserGoodsData> all;
    // Row 12 becomes {"12", 12, 0}: its id as text serves as a distinct objectId.
    for (const auto& [id, row] : masterTable("goods")) all.push_back({std::to_string(id), id, 0});
    return all;
}
