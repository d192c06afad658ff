// Applies a finished step to the character in training, and queues a message for every change.
#pragma once

#include "Game/Training/TraningResultData.h"

class TraningMessages;

class TraningGrowth {
public:
    /// The record should be fresh: the messages name the levels that it holds.
    TraningGrowth(UserCharaData chara, TraningMessages& messages) : m_chara(std::move(chara)), m_messages(messages) {}

    /// One step of a menu, or rest.
    void train(int traningId, int traningLv);
    void useGoods(int goodsId);
    /// What an outing, a level-up screen or an event has handed back.
    void applyResult(const TraningResultData& result);

    /// A negative cost restores energy.
    void costUse(int cost);

private:
    void paramUp(const ParamValues& amounts);
    void outingDone(int outId, bool won);
    void paramTlvUp(const TraningResultData& result);
    void paramSkillLvUp(const TraningResultData& result);
    void goodsGet(int goodsId);
    void statusUp(int atkUp, int hpUp);

    UserCharaData m_chara;
    TraningMessages& m_messages;
};
