/*
 * Turns a goods row into a text of up to three parts, description, energy and training gains, and
 * collects each number with its colour along the way. showGoodsEffect() sets the text first and
 * colours the numbers afterwards.
 */
#include "Game/Collection/GoodsEffect.h"

#include "Game/Records/CharaStats.h"
#include "Game/Training/TraningRules.h"
#include "System/MasterData.h"

namespace {

constexpr Color kGainColor{255, 230, 46};
constexpr Color kLossColor{38, 73, 157};

}  // namespace

GoodsEffect describeGoodsEffect(int goodsId) {
    const Row& goods = masterRow("goods", goodsId);
    GoodsEffect effect{convertString(goods, "param_desc"), {}};
    if (!effect.text.empty()) effect.text += "\n";

    // The sign picks the wording: 20 reads as 20 restored and -20 as 20 consumed, without the
    // minus. Zero adds no line.
    if (const int energy = convertInteger(goods, "cost"); energy > 0) {
        effect.text += sret("行動力を%d回復する \n", energy);
        effect.colors.push_back({kGainColor, to_string_int(energy)});
    } else if (energy < 0) {
        effect.text += sret("行動力を%d消費する \n", -energy);
        effect.colors.push_back({kLossColor, to_string_int(-energy)});
    }

    const ParamValues gains = paramColumns(goods);
    std::string line;
    for (std::size_t i = 0; i < gains.size(); ++i) {
        if (gains[i] <= 0) continue;
        line += sret("%s +%d ", s_param_name[i], gains[i]);
        // Repeats the number just as the text has it, plus sign included.
        effect.colors.push_back({kGainColor, sret("+%d", gains[i])});
    }
    if (!line.empty()) effect.text += line + "\n";
    return effect;
}

void showGoodsEffect(Text& label, int goodsId) {
    const GoodsEffect effect = describeGoodsEffect(goodsId);
    label.setString(effect.text);
    for (const ColorString& number : effect.colors) changeLabelColor(label, number.text, number.color);
}
