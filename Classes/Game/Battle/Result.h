// The screen that closes every battle. It counts up coins, experience and parameters, one after another, and then
// shows what was won. Each kind of battle derives its own, to choose the panels and what the go button does.
//
//     screens().openFading<spotResult>("リザルト").Setting(user, info, exp, coin, goods, charas, win);
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Game/Records/UserData.h"
#include "System/MasterRow.h"
#include "System/Screen.h"

/// Spends `exp` on as many levels as it pays for, and leaves the rest in it.
void spendExperience(int& exp, int& level);

class Result : public Screen {
public:
    /// Power, intel, physical, appearance and delusion.
    using Params = std::array<int, 5>;
    /// From the columns of those names.
    static Params paramsOf(const Row& row);

    /// `user` is the player as they were before the battle.
    virtual void Setting(const UserData& user, const std::string& info, int exp, int coin,
                         const std::vector<int>& goodsIds, const std::vector<int>& charaIds, bool win);
    /// Set these two after Setting.
    void setEndAction(Callback action) { m_endAction = std::move(action); }
    void setParamTargets(const Params& gains) { m_paramTargets = gains; }

    void update(float seconds) override;

protected:
    /// The count that is running.
    enum class Counting { Nothing, Coins, Exp, Params };

    /// The steps, in order. A ...Setting brings its panel in; a ...Start is called every frame and acts while its
    /// count is running.
    virtual void CoinSetting();
    virtual void coinStart();
    void ExpSetting();
    virtual void expStart();
    virtual void expUpdate();
    virtual void paramStart();
    virtual void paramUpdate();
    void GoodsSetting();
    /// The go button, at any time; it acts once.
    virtual void endResult();

    virtual bool isExpUI() const { return true; }
    virtual bool isParamUI() const { return false; }
    virtual bool isCoinUI() const { return true; }
    virtual bool isPvpUI() const { return false; }
    virtual bool isRankUI() const { return false; }
    virtual bool isGoodsUI() const { return true; }
    /// Shows the panels that those switches ask for.
    void check();

    /// Where the player stands with the experience counted so far.
    void getNextParam(int& exp, int& level) const;

    Counting m_counting = Counting::Nothing;
    bool m_win = false;
    std::vector<int> m_goodsIds;
    std::vector<int> m_charaIds;
    Params m_paramTargets{};

private:
    /// The nodes that the counting updates on every frame.
    struct Counters {
        Ref<Node> header;
        Ref<Text> coins;
        Ref<Node> expPanel;
        Ref<Text> expNeeded;
        Ref<Text> expGained;
        Ref<Text> level;
        Ref<Text> nextLevel;
        Ref<LoadingBar> expBar;
        std::array<Ref<BitmapText>, std::tuple_size_v<Params>> params;
    };

    void holdCounters();
    void leave();
    void showGoods(int slot, int goodsId);
    void showChara(int slot, int charaId);

    UserData m_user;
    int m_expGain = 0;
    int m_coinGain = 0;
    int m_shownExp = 0;
    int m_shownCoins = 0;
    int m_shownLevel = 0;
    Params m_shownParams{};
    Callback m_endAction;
    bool m_leaving = false;
    Counters m_counters;
};
