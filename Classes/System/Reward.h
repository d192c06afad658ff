// Something given to the player by a login bonus, a present or a video.
#pragma once

#include <string>

#include "System/MasterRow.h"

struct Reward {
    enum class Kind { Chara, Goods, Coins, Stones };

    /// From the columns "kind", "value" and "num".
    static Reward fromRow(const Row& row);

    Kind kind = Kind::Coins;
    /// The master id of a character or of goods.
    int value = 0;
    /// The amount of coins or stones.
    int num = 0;

    /// Both are empty for a kind that this version does not know.
    std::string name() const;
    std::string icon() const;
};
