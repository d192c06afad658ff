/*
 * Builds the text of a reward label from one master row, goods names before parameter gains, and
 * colours the gains once the label holds the whole text.
 */
#include "Game/Training/TraningRewardText.h"

#include "Game/Records/CharaStats.h"
#include "Game/Training/TraningRules.h"
#include "System/MasterData.h"
#include "System/Popup.h"

namespace {

constexpr Color kGainColor{255, 230, 46};

void showRewards(Text& label, const Row& row, const char* plus, const char* separator) {
    std::string text;
    for (const int goodsId : convertIntegerList(row, "e_d"))
        text += convertString(masterRow("goods", goodsId), "name") + "\n";

    // Each gain is kept exactly as it is written into the text, so that it can be matched for
    // colouring: a power of 5 is "+ 5" for an outing and "+5" for an event.
    std::vector<std::string> gains;
    const ParamValues values = paramColumns(row);
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (values[k] <= 0) continue;
        gains.push_back(sret("%s%d", plus, values[k]));
        text += sret("%s %s%s", s_param_name[k], gains.back(), separator);
    }
    label.setString(text);
    for (const std::string& gain : gains) changeLabelColor(label, gain, kGainColor);
}

}  // namespace

void showOutingRewards(Text& label, const Row& outing) {
    showRewards(label, outing, "+ ", "\n");
}

void showEventRewards(Text& label, const Row& event) {
    showRewards(label, event, "+", " ");
}
