// The outcome of one training step, event or outing. The side screens and the outing's result screen fill one and hand
// it to the training screen, which applies it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Game/Records/UserCharaData.h"

/// One number for each training parameter: power, intel, physical, appearance, delusion.
using ParamValues = std::array<int, UserCharaData::kParamCount>;

struct TraningResultData {
    static constexpr int kNone = -1;

    TraningResultData();
    bool operator==(const TraningResultData&) const = default;

    ParamValues paramDelta{};
    /// The steps bought in each row of "traning_lvup"; row 0 is the character's level.
    std::vector<int> skillLvUp;
    /// The levels gained by each of the character's training menus.
    std::array<int, UserCharaData::kTraningCount> menuLvUp{};
    /// The master ids of the goods gained.
    std::vector<int> goodsList;
    int levelUp = 0;
    int atkUp = 0;
    int hpUp = 0;
    /// The outing's row of "traning_out", and whether its battle was won.
    int outId = kNone;
    bool outSuccess = false;
    /// The master id of the goods chosen for use, and of those whose use the server has confirmed.
    int selectGoodsId = kNone;
    int useGoodsId = kNone;
    /// A line to show with the result.
    std::string text;
};

using TraningResultCallback = std::function<void(TraningResultData)>;
