// What goods do in training, in words.
#pragma once

#include <string>

#include "System/Popup.h"

struct GoodsEffect {
    std::string text;
    /// The numbers in the text.
    ColorList colors;
};

GoodsEffect describeGoodsEffect(int goodsId);
void showGoodsEffect(Text& label, int goodsId);
