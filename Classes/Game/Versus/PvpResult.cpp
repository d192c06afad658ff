/*
 * Fills the places of coins and experience on the result screen with the battle record and the
 * rank. Setting stores what the later steps read, CoinSetting puts the rank-up dialogs in front
 * when a rank battle changed the rank, and coinStart and expStart then act only in their own
 * phase, as told by m_counting.
 */
#include "Game/Versus/PvpResult.h"

#include "Game/ScreenStack.h"
#include "Game/Versus/Ranks.h"
#include "Game/Versus/Rankup.h"
#include "System/IncentivePopup.h"

void PvpResult::Setting(const std::string& info, PvpMode mode, int rankBefore, const UserData& user, bool win) {
    m_pvpMode = mode;
    m_rankBefore = rankBefore;
    m_rankAfter = user.userRank;
    m_winCount = user.userRankWinCount;
    m_loseCount = user.userRankLoseCount;
    // The members are filled first, because isRankUI reads m_pvpMode and the base call may reach
    // the overrides.
    Result::Setting({}, info, 0, 0, {}, {}, win);
}

void PvpResult::CoinSetting() {
    if (!isRankUI() || m_rankBefore == m_rankAfter) return Result::CoinSetting();
    // The base step waits behind two dialogs: a tap on the fanfare opens the reward popup, and
    // that popup's handler calls Result::CoinSetting.
    screens().openDialog<Rankup>().Setting(m_rankBefore, m_rankAfter, guarded([this] { showRankReward(); }));
}

void PvpResult::showRankReward() {
    playSe(Se::Reward);
    auto& dialog = screens().openDialog<IncentivePopup>();
    dialog.Setting(rankReward(m_rankAfter), Popup::NUM::One, "を入手した！", "ランクアップ報酬確認",
                   sret("%s \n にランクアップした報酬です。", rankName(m_rankAfter)), "閉じる", "",
                   dialog.handlerFor({.action = guarded([this] { Result::CoinSetting(); })}), {});
}

void PvpResult::coinStart() {
    if (m_counting != Counting::Coins) return;
    // Cleared before ExpSetting, so that a phase set during that call is not overwritten.
    m_counting = Counting::Nothing;
    ExpSetting();
    at<Text>("result/bg_pvp/pvp/win")
        .setString(isRankUI() ? sret("期間内%d戦%d勝", m_winCount + m_loseCount, m_winCount) : "-");
}

void PvpResult::expStart() {
    if (m_counting != Counting::Exp) return;
    m_counting = Counting::Nothing;
    expUpdate();
    GoodsSetting();
}

void PvpResult::expUpdate() {
    const std::optional<int> needed = isRankUI() ? winsToLeave(m_rankAfter) : std::nullopt;
    at<Text>("exp/rank_head/rank").setString(rankName(m_rankAfter));
    // With 5 wins needed and 3 won, 2 are left to go. Free battles and the top rank show a dash.
    at<Text>("exp/rank_head/next_rank").setString(needed ? sret("あと%d勝", *needed - m_winCount) : "-");
}

void PvpResult::endResult() {
    screens().setHeaderEnable(true);
    screens().setFooterEnable(true);
    close();
}
