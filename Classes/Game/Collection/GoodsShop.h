// The shop that sells goods for coins and stones. Its offers are the rows of "goods_shop".
#pragma once

#include <vector>

#include "System/Screen.h"

class GoodsPopup;

class GoodsShop : public Screen {
public:
    /// The shopkeeper greets the player, and falls silent when the shop closes.
    GoodsShop();
    ~GoodsShop() override;

    /// Builds the shop, and builds it anew after a purchase.
    void Setting();

    /// An offer's prices for this player, who may have the discount.
    static int getCoinPrice(int offerId);
    static int getPointPrice(int offerId);

private:
    void GoodsSetting();
    void fillLine(Node& line, int offerId);
    void askToBuy(int offerId);
    void buy(int offerId, GoodsPopup& question);
    void showBought(int offerId, GoodsPopup& question);

    std::vector<int> m_offers;
};
