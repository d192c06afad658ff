// The picture book of all goods. Those that the player has never owned are silhouettes.
#pragma once

#include "Game/Collection/GoodsList.h"

class GoodsCollection : public GoodsList {
public:
    void Setting() override;

private:
    bool isCollection() const override { return true; }
    std::vector<UserGoodsData> getGoodsList() const override;
};
