// The player's goods as the training screen offers them. It reports a held item to goodsCallback and stays open.
#pragma once

#include "Game/Collection/GoodsList.h"

class TraningGoodsList : public GoodsList {
public:
    void Setting() override;
};
