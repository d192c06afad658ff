/*
 * Counts a battle's winnings up on screen, one kind after another, then shows the goods and
 * characters won. Setting stores the winnings and plays the opening. From there m_counting says
 * which count may advance, and update offers each count its turn on every frame. coinStart hands
 * over to ExpSetting, expStart to paramStart and paramStart to GoodsSetting. After a loss the
 * numbers stay at zero, but the same chain still runs to its end. The go button can cut in at any
 * point through leave.
 */
#include "Game/Battle/Result.h"

#include "Game/Collection/CharaInfoMaster.h"
#include "Game/Collection/GoodsInfo.h"
#include "Game/HeaderBar.h"
#include "Game/ModeMusic.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/ScreenStack.h"
#include "System/AudioManager.h"
#include "System/Easing.h"
#include "System/MasterData.h"
#include "engine/text/BitmapText.h"
#include "engine/ui/LoadingBar.h"

namespace {

constexpr int kHighestLevel = 255;
constexpr int kRewardSlots = 5;
constexpr float kSecondsBetweenGoods = 0.5f;
constexpr float kPanelGap = 16;

int expToLeave(int level) {
    return convertInteger(masterRow("user", level), "exp");
}

void stopSe(Se effect) {
    AudioManager::getInstance()->stopSe(effect);
}

void showRarity(const Node& button, const Row& row) {
    button.at<Sprite>("rare").setTexture(sret("panel_button_rare%d.png", convertInteger(row, "rare")));
}

std::string rewardButton(const char* row, int slot) {
    return sret("goods/%s/button_%d/button/button", row, slot);
}

}  // namespace

// An amount equal to the cost is enough and leaves 0. If level 1 costs 100 and level 2 costs 150,
// then 270 experience at level 1 becomes 170 at level 2, then 20 at level 3. The loop also stops
// at kHighestLevel, however much experience is left.
void spendExperience(int& exp, int& level) {
    // A level that has no row costs nothing to leave; it is the end of the table, not a way to the top.
    while (level < kHighestLevel && expToLeave(level) > 0 && exp >= expToLeave(level)) exp -= expToLeave(level++);
}

// The order of the columns is the index used everywhere else: for the param_0 to param_4 labels
// here, and for the character parameters that Spot raises.
Result::Params Result::paramsOf(const Row& row) {
    const auto gain = [&row](const char* column) { return convertInteger(row, column); };
    return {gain("power"), gain("intel"), gain("physical"), gain("appearance"), gain("delusion")};
}

void Result::Setting(const UserData& user, const std::string& info, int exp, int coin, const std::vector<int>& goodsIds,
                     const std::vector<int>& charaIds, bool win) {
    m_user = user;
    m_expGain = exp;
    m_coinGain = coin;
    m_goodsIds = goodsIds;
    m_charaIds = charaIds;
    m_win = win;
    // Starting from the level before the battle keeps the first expUpdate from taking that level
    // for a level-up.
    m_shownLevel = user.userLevel;
    // This clears the end action, so a caller that wants one has to set it after Setting.
    m_endAction = {};

    loadMenu("Result.csb");
    // The lookups need the nodes of the layout, so this follows loadMenu.
    holdCounters();
    onRelease(passThrough(at<Button>("go_button")), Se::Button, [this] { leave(); });
    at<Text>("result/bg_info/info").setString(info);
    at(win ? "outcome/won" : "outcome/lost").setVisible(true);
    at(win ? "guide/won" : "guide/lost").setVisible(true);
    playSe(Se::ResultPanel);
    playMenu("start", Loop::No, [this] { CoinSetting(); });
    playMenu("loop", Loop::Yes);
    check();
    modeMusic().play();
    update(0);
}

// Looks the nodes up once and keeps them, so that the per-frame counts need no path searches. The
// experience labels and the bar are found relative to their panel.
void Result::holdCounters() {
    m_counters.header = at("header");
    m_counters.coins = at<Text>("result/bg_coin_head/bg_coin/coin");
    Node& panel = at("exp/exp_head");
    m_counters.expPanel = panel;
    m_counters.expNeeded = panel.at<Text>("next_exp");
    m_counters.expGained = panel.at<Text>("get_exp");
    m_counters.level = panel.at<Text>("level");
    m_counters.nextLevel = panel.at<Text>("next_level");
    m_counters.expBar = panel.at<LoadingBar>("expbar");
    for (std::size_t i = 0; i < m_counters.params.size(); ++i) {
        m_counters.params[i] = at<BitmapText>(sret("result/bg_param/traning_param/param_%d", i));
    }
}

void Result::update(float) {
    headerUpdate(*m_counters.header, *this, name());
    coinStart();
    expStart();
    paramStart();
}

void Result::CoinSetting() {
    playSe(Se::ResultPanel);
    playMenu("coin", Loop::No, [this] {
        // The count waits for the panel's animation to end. That may come after the go button was
        // pressed, so m_leaving is tested: otherwise a counting sound could start after leave has
        // stopped them. A hidden panel still counts, but silently.
        m_counting = Counting::Coins;
        if (m_win && isCoinUI() && !m_leaving) playSe(Se::Coins);
    });
    check();
}

void Result::coinStart() {
    if (m_counting != Counting::Coins) return;
    if (m_win) m_shownCoins = easeShownNumber(m_shownCoins, m_coinGain);
    m_counters.coins->setString(to_string_int(m_shownCoins));
    // After a loss the shown number is still 0, and the step passes on at its first frame.
    if (m_win && m_shownCoins != m_coinGain) return;
    // Counting is switched off before the next panel comes in; the end of that panel's animation
    // switches it on again.
    m_counting = Counting::Nothing;
    ExpSetting();
}

void Result::ExpSetting() {
    playSe(Se::ResultPanel);
    m_shownExp = 0;
    playMenu("exp", Loop::No, [this] {
        m_counting = Counting::Exp;
        if (m_win && isExpUI() && !m_leaving) playSe(Se::GaugeCount);
    });
    check();
    // Fills the panel with the standing before the battle, as m_shownExp is 0 here.
    expUpdate();
}

void Result::expStart() {
    if (m_counting != Counting::Exp) return;
    if (m_win) m_shownExp = easeShownNumber(m_shownExp, m_expGain);
    expUpdate();
    if (m_win) {
        // The coin sound runs on past its own count, through the experience panel's entrance, and
        // is stopped once experience counts.
        stopSe(Se::Coins);
        if (m_shownExp != m_expGain) return;
        stopSe(Se::GaugeCount);
    }
    // Parameters have no entrance of their own. As update calls paramStart right after expStart,
    // their count begins within the same frame.
    m_counting = Counting::Params;
}

// Works from the record as it was before the battle plus the part counted so far. A record that
// already held the gain would have it counted twice.
void Result::getNextParam(int& exp, int& level) const {
    exp = m_user.userExp + m_shownExp;
    level = m_user.userLevel;
    spendExperience(exp, level);
}

void Result::expUpdate() {
    int exp = 0;
    int level = 0;
    getNextParam(exp, level);
    // Compares the previous level with the new one while storing the new one. If one frame's count
    // passes several levels, say from 3 to 5, the sound and the animation still play once.
    if (std::exchange(m_shownLevel, level) != level) {
        playSe(Se::LevelUp);
        playTimeline(m_counters.expPanel->at("levelup"), "Levelup.csb", "start");
    }

    // What getNextParam leaves in exp is the progress within the level reached. With 200 needed
    // and 50 left over, the label reads 150 and the bar stands at 25 percent.
    const int needed = expToLeave(level);
    m_counters.expNeeded->setString(to_string_int(std::max(needed - exp, 0)));
    m_counters.expGained->setString(to_string_int(m_shownExp));
    m_counters.level->setString(to_string_int(m_user.userLevel));
    m_counters.nextLevel->setString(to_string_int(level));
    // A level that costs nothing is the end of the table; the bar is full there, and the division
    // by zero is avoided.
    m_counters.expBar->setPercent(needed > 0 ? 100.0f * exp / needed : 100);
}

void Result::paramStart() {
    if (m_counting != Counting::Params) return;
    paramUpdate();
    // Compares all five at once, so the last parameter to arrive decides when the step ends.
    // Targets of zero are met without any visible count.
    if (m_win && m_shownParams != m_paramTargets) return;
    if (m_win) stopSe(Se::GaugeCount);
    m_counting = Counting::Nothing;
    GoodsSetting();
}

void Result::paramUpdate() {
    for (std::size_t i = 0; i < m_shownParams.size(); ++i) {
        m_shownParams[i] = easeShownNumber(m_shownParams[i], m_win ? m_paramTargets[i] : 0);
        m_counters.params[i]->setString(to_string_int(m_shownParams[i]));
    }
}

// Goods and characters share one run of five slots, goods first. With 3 goods and 4 characters,
// the characters take slots 3 and 4 and the last two are not shown.
void Result::GoodsSetting() {
    playSe(Se::ResultPanel);
    int slot = 0;
    for (int goodsId : m_goodsIds) {
        if (slot < kRewardSlots) showGoods(slot++, goodsId);
    }
    for (int charaId : m_charaIds) {
        if (slot < kRewardSlots) showChara(slot++, charaId);
    }
    playMenu("goods", Loop::No, [this] { playMenu("go"); });
    check();
}

void Result::showGoods(int slot, int goodsId) {
    auto& button = at<Button>(rewardButton("goods", slot));
    button.at<Sprite>("icon").setTexture(sret("goods_%03d.png", goodsId));
    showRarity(button, masterRow("goods", goodsId));
    button.setVisible(true);
    // The button takes its place fully transparent. Its timeline starts half a second per slot
    // later: slot 0 at once, slot 3 after 1.5 seconds.
    button.setOpacity(0);
    button.after(kSecondsBetweenGoods * static_cast<float>(slot), [&button] {
        playTimeline(button, "Goods.csb", "start");
        playSe(Se::Reward);
    });
    onPress(passThrough(button), Se::Button, [goodsId] {
        auto& page = screens().openFading<GoodsInfo>(GoodsInfo::kPageName);
        page.Setting();
        page.main_update(goodsId);
    });
}

void Result::showChara(int slot, int charaId) {
    auto& button = at<Button>(rewardButton("chara", slot));
    auto& icon = button.at<Sprite>("icon");
    icon.setTexture(sret("chara_%03d.png", charaId));
    // Black tints the whole picture, leaving a silhouette for a character that is new to the
    // player.
    icon.setColor(playerRecords().isNewChara(charaId) ? engine::kBlack : engine::kWhite);
    button.at<Text>("lv").setString(sret("Lv %2d", 1));
    showRarity(button, masterRow("chara", charaId));
    button.setVisible(true);
    const auto showDetails = [charaId] {
        playSe(Se::Button);
        CharaInfoMaster::showAsPopup(charaId);
    };
    // The press itself is silent because showDetails plays the button sound when the hold takes
    // effect.
    onTapOrHold(passThrough(button), {.onHold = showDetails, .pressSe = Se::None});
}

// Steps call this again as they begin, so the switches that derived screens override are read
// afresh each time.
void Result::check() {
    at("result/bg_coin_head/bg_coin").setVisible(isCoinUI());
    at("result/bg_pvp/pvp").setVisible(isPvpUI());
    at("exp/exp_head").setVisible(isExpUI());
    at("exp/rank_head").setVisible(isRankUI());
    at("result/bg_param/traning_param").setVisible(isParamUI());
    at("goods").setVisible(isGoodsUI());

    // The panels that are left close up under the outcome line.
    float top = at("result/bg_info").bounds().y;
    // `top` is the lower edge of what has been placed so far. From 800, a row 100 high moves it to
    // 684 and is centred at 734; a following row of 60 moves it to 608 and is centred at 638. A
    // row that isn't shown takes no room and no gap.
    const auto stack = [&](const char* path, bool shown) {
        if (!shown) return;
        Node& row = at(path);
        top -= kPanelGap + row.size().height;
        row.setY(top + row.size().height / 2);
    };
    stack("result/bg_coin_head", isCoinUI());
    stack("result/bg_pvp", isPvpUI());
    stack("exp", isExpUI() || isRankUI());
    stack("result/bg_param", isParamUI());
    stack("goods", isGoodsUI());
    // The guide fills the room under a short stack.
    at("guide").setVisible(at("guide").bounds().top() <= top);
}

void Result::leave() {
    // A derived endResult may play a story before it closes the screen, so a second press must not
    // start it again.
    if (std::exchange(m_leaving, true)) return;
    // A story may play before the screen goes; nothing counts or sounds beneath it.
    unscheduleUpdate();
    stopSe(Se::Coins);
    stopSe(Se::GaugeCount);
    endResult();
}

void Result::endResult() {
    screens().setHeaderEnable(true);
    screens().setFooterEnable(true);
    // The end action runs before close, while this screen and the action it holds still exist.
    if (m_endAction) m_endAction();
    close();
}
