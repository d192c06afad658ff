// The battle of an outing, in which the character in training stands alone, and its result screen.
#pragma once

#include <string>
#include <vector>

#include "Game/Battle/EnemyBattle.h"
#include "Game/Battle/Result.h"
#include "Game/Training/TraningResultData.h"

/// The row of "spot" that an outing goes to.
const Row& outingSpot(int outId);

class TraningBattle : public EnemyBattle {
public:
    /// `onResult` is called when the result screen closes.
    void Setting(const std::string& charaId, int outId, TraningResultCallback onResult);
    void Result(bool win) override;

private:
    void gameDataCreate() override;
    void ResultMain() override;
    void traningResult();

    int m_outId = 0;
    TraningResultCallback m_onResult;
    /// The goods that the server has granted.
    std::vector<int> m_goodsIds;
};

class TraningResult : public Result {
public:
    using Result::Setting;
    void Setting(const std::string& info, int outId, const std::vector<int>& goodsIds, bool win,
                 TraningResultCallback onResult);

private:
    bool isExpUI() const override { return false; }
    bool isParamUI() const override { return true; }
    bool isCoinUI() const override { return false; }
    void endResult() override;

    int m_outId = 0;
    TraningResultCallback m_onResult;
};
