// The result screen of a versus battle: the period's record and the rank in place of coins and experience.
#pragma once

#include "Game/Battle/Result.h"
#include "Game/Versus/NetworkLogic.h"

class PvpResult : public Result {
public:
    /// `user` is the player with this battle counted.
    void Setting(const std::string& info, PvpMode mode, int rankBefore, const UserData& user, bool win);

protected:
    using Result::Setting;

    void CoinSetting() override;
    void coinStart() override;
    void expStart() override;
    void expUpdate() override;
    void endResult() override;

    bool isExpUI() const override { return false; }
    bool isCoinUI() const override { return false; }
    bool isPvpUI() const override { return true; }
    bool isRankUI() const override { return m_pvpMode == PvpMode::Rank; }
    bool isGoodsUI() const override { return false; }

private:
    void showRankReward();

    PvpMode m_pvpMode = PvpMode::Free;
    int m_rankBefore = 0;
    int m_rankAfter = 0;
    int m_winCount = 0;
    int m_loseCount = 0;
};
