/*
 * Turns the outcome of a step into changes to the held character and lines in the message queue.
 * train, useGoods and applyResult are the ways in; they share paramUp, and the first two costUse,
 * which both set a new value on m_chara and push a line. The other helpers push text alone, so the
 * levels, goods, attack and HP they tell of are not stored here. Lines queue in the order of the
 * calls.
 */
#include "Game/Training/TraningGrowth.h"

#include "Game/Records/CharaStats.h"
#include "Game/Training/TraningMessages.h"
#include "Game/Training/TraningRules.h"
#include "System/Format.h"
#include "System/MasterData.h"

namespace {

const std::string& nameOf(const char* table, int id) {
    return convertString(masterRow(table, id), "name");
}

}  // namespace

void TraningGrowth::train(int traningId, int traningLv) {
    // A zero cost is skipped because costUse pushes a line for whatever it is given, and would
    // report a recovery of 0.
    if (const int cost = convertInteger(masterRow("traning", traningId), "cost"); cost != 0) costUse(cost);
    paramUp(getTraningParam(traningId, traningLv));
}

void TraningGrowth::useGoods(int goodsId) {
    const Row& goods = masterRow("goods", goodsId);
    // The column holds energy given back, so its sign is turned: 30 becomes costUse(-30), which
    // adds 30 and reports 30.
    if (const int restored = convertInteger(goods, "cost"); restored != 0) costUse(-restored);
    paramUp(paramColumns(goods));
}

void TraningGrowth::applyResult(const TraningResultData& result) {
    if (result.outId != TraningResultData::kNone) outingDone(result.outId, result.outSuccess);
    if (!result.text.empty()) {
        // The sound follows the injury state of the character held here, not anything in the
        // result.
        const bool injured = m_chara.getKegaKind() != UserCharaData::kNoKega;
        m_messages.messagePush(result.text, injured ? Se::Failure : Se::Success);
    }
    paramTlvUp(result);
    paramSkillLvUp(result);
    for (const int goodsId : result.goodsList) goodsGet(goodsId);
    statusUp(result.atkUp, result.hpUp);
    paramUp(result.paramDelta);
}

void TraningGrowth::costUse(int cost) {
    m_messages.messagePush(cost > 0 ? sret("行動力を%d消費した。", cost) : sret("行動力が%d回復した。", -cost));
    m_chara.setTraningEnergy(m_chara.getTraningEnergy() - cost);
}

void TraningGrowth::paramUp(const ParamValues& amounts) {
    for (int i = 0; i < UserCharaData::kParamCount; ++i) {
        const int amount = amounts[i];
        if (amount == 0) continue;
        m_chara.setParam(i, m_chara.getParam(i) + amount);
        const char* name = s_param_name[i];
        m_messages.messagePush(amount > 0 ? sret("%sが%d上がった。", name, amount)
                                          : sret("%sを%d使った。", name, -amount));
    }
}

void TraningGrowth::outingDone(int outId, bool won) {
    const std::string& place = nameOf("spot", convertInteger(masterRow("traning_out", outId), "spot_id"));
    if (won) {
        m_messages.messagePush(sret("%sに外出に成功した。", place));
    } else {
        m_messages.messagePush(sret("%sに外出に失敗した。", place), Se::Failure, TextList::kRed);
    }
}

void TraningGrowth::paramTlvUp(const TraningResultData& result) {
    const std::vector<int> menus = traningMenus(m_chara.masterId);
    for (std::size_t slot = 0; slot < menus.size(); ++slot) {
        // Slots follow the order of traningMenus. The line tells the levels gained, where
        // paramSkillLvUp tells the level reached.
        const int levels = result.menuLvUp[slot];
        if (levels > 0)
            m_messages.messagePush(sret("%sの特訓Lvが%d上がった。", nameOf("traning", menus[slot]), levels));
    }
}

void TraningGrowth::paramSkillLvUp(const TraningResultData& result) {
    const std::vector<int>& levels = m_chara.abilityLevels;
    for (int row = 0; row < std::ssize(result.skillLvUp) && row < std::ssize(levels); ++row) {
        if (result.skillLvUp[row] <= 0) continue;
        // The held levels must already include the gain: with 5 in levels[2] and 2 in
        // skillLvUp[2], the line says 5, not 7.
        m_messages.messagePush(row == 0 ? sret("Lvが%dになった。", m_chara.level)
                                        : sret("%sのLvが%dになった。", nameOf("traning_lvup", row), levels[row]));
    }
}

void TraningGrowth::goodsGet(int goodsId) {
    m_messages.messagePush(sret("%sを入手した。", nameOf("goods", goodsId)));
}

void TraningGrowth::statusUp(int atkUp, int hpUp) {
    if (atkUp > 0) m_messages.messagePush(sret("攻撃力が%d上がった。", atkUp));
    if (hpUp > 0) m_messages.messagePush(sret("HPが%d上がった。", hpUp));
}
