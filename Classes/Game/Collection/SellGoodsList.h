// The player's goods, of which up to five at a time are sold for coins.
#pragma once

#include "Game/Collection/GoodsList.h"

class SellGoodsList : public GoodsList {
public:
    void Setting() override;
    void update(float seconds) override;

    /// What the selected goods fetch.
    int getCoin() const;

private:
    void askToSell();
    void sell();
};
