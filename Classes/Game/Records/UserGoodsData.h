// One goods item that the player owns.
#pragma once

#include <string>

struct UserGoodsData {
    std::string objectId;
    /// Its row of "goods".
    int masterId = 0;
    int createTime = 0;
};

/// Whether the player has ever owned such goods.
bool getGoodsHistory(int masterId);
void enableGoodsHistory(int masterId);
