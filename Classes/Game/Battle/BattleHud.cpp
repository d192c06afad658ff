// One frame of a battle: the queue moves on, and the displays follow the state.
#include <algorithm>

#include "Game/Battle/Battle.h"
#include "Game/Battle/BattlePopup.h"
#include "Game/Battle/Card.h"
#include "Game/ScreenStack.h"
#include "System/Easing.h"
#include "System/UserDefaultCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/LoadingBar.h"

namespace {

/// The layout names the player's half of things "left".
constexpr PerSide<const char*> kHalf{"left", "right"};
// The automatic mark takes this place when the double speed mark is hidden, and kSecondMarkX when
// both are shown.
constexpr float kFirstMarkX = 57.44f;
constexpr float kSecondMarkX = 155;
constexpr int kCardFlashFrames = 300;

void showNumber(Node& holder, std::string_view path, int number) {
    holder.at<engine::Label>(path).setString(to_string_int(number));
}

}  // namespace

// The queue runs first, so the displays below show the state its commands have left in this same
// frame.
void Battle::update(float /*seconds*/) {
    mainCmd();

    updateMarks();
    for (int side : kSides) {
        updateStatus(side);
        updateCosts(side);
        updateTints(side);
    }
    // m_turn counts from zero: the value 0 is shown as turn 1.
    showNumber(menu(), "center/center/center_bg/turn", saturatedSum(m_turn, 1));
    updateControls();
    effectCheck();
    s_glowTime += 0.05f;

    // Comes last because the battle may not outlive its removal; nothing after it may touch a
    // member. The exchange clears the request, so it is carried out once.
    if (std::exchange(m_remove_request, false)) screens().removeBattleNode(*this);
}

void Battle::updateMarks() {
    const bool doubleSpeed = localStore().getBoolForKey(kDoubleSpeedKey);
    at("baisoku").setVisible(doubleSpeed);

    Node& autoMark = at("auto");
    autoMark.setVisible(isAutoBattle());
    autoMark.setX(autoMark.isVisible() && !doubleSpeed ? kFirstMarkX : kSecondMarkX);
}

void Battle::updateStatus(int side) {
    // The shown number moves toward the real one frame by frame. The bar uses the shown number
    // too, so both move together.
    const int hp = m_disp_hp[side] = easeShownNumber(m_disp_hp[side], m_hp_now[side]);
    const int hpMax = m_hp_max[side];
    Node& status = at("status_0");
    showNumber(status, sret("p%d_hp", side), hp);
    showNumber(status, sret("p%d_hp_max", side), hpMax);
    // 45 of 180 hit points give 25 percent. A maximum of zero gives an empty bar instead of a
    // division by zero.
    status.at<LoadingBar>(sret("p%d_hp_bar", side))
        .setPercent(hpMax > 0 ? static_cast<float>(hp) / static_cast<float>(hpMax) * 100 : 0);
    status.at<Sprite>(sret("powerup_%d/icon", side)).setTexture(sret("ui_battle_icon_%02d_m.png", m_powerup[side]));
    at<Sprite>(sret("bg_1/bg_frame_%d", side)).setTexture(sret("ui/battle_frame_%d_%d.png", side, m_ota_type[side]));

    Node& stock = at(sret("%s_bg", kHalf[side]));
    stock.setVisible(!m_stock[side].empty());
    if (stock.isVisible()) showNumber(stock, "stock_num", static_cast<int>(m_stock[side].size()));
    hideEmptyStock(side);
}

// Runs after the queue, so points a command has added beyond the maximum are cut before they can
// be shown.
void Battle::updateCosts(int side) {
    // A rule, not only a display: action points above the maximum are lost.
    m_cost[side] = std::min(m_cost[side], getCostMax(side));

    m_disp_ene[side] = easeShownNumber(m_disp_ene[side], getEne(side));
    m_disp_cost[side] = easeShownNumber(m_disp_cost[side], m_cost[side]);
    Node& head = at(sret("center/center/%s_head", kHalf[side]));
    showNumber(head, "max_mana_num", m_disp_ene[side]);
    showNumber(head, "cost_num", m_disp_cost[side]);
}

// A side is dimmed while the other one acts.
void Battle::updateTints(int side) {
    // The span begins at the other side's capsules, so during either banner both sides are bright.
    // If the player moves first, the player's half is grey from SecondCapsules to SecondUse.
    const int other = otherSide(side);
    const bool waits =
        m_mode >= modeOf(other, BattleMode::FirstCapsules) && m_mode <= modeOf(other, BattleMode::FirstUse);
    const Color tint = waits ? engine::kGray : engine::kWhite;

    Node& center = at("center/center");
    center.at(kHalf[side]).setColor(tint);
    center.at(sret("%s_head", kHalf[side])).setColor(tint);
    for (const Ref<Card>& card : m_card_node[side]) {
        // The slot is null when no card lies there.
        if (card) card->setColor(tint.r, tint.g, tint.b);
    }
}

// Touch is set anew in each frame from the mode, the lock and automatic play, so code that changes
// one of these need not update the buttons.
void Battle::updateControls() {
    const bool choosing = isHandState(kPlayer);
    const bool enabled = choosing && !m_turn_end_lock && !isAutoBattle();
    // True in one frame out of 300, and only in the player's hand phase; all cards held then flash
    // together.
    const bool flashes = choosing && engine::Director::instance().frameCount() % kCardFlashFrames == 0;
    for (int slot = 0; slot < kHandSlots; ++slot) {
        if (flashes && m_card_node[kPlayer][slot]) m_card_node[kPlayer][slot]->setFlash();
        handButton(slot).setTouchEnabled(enabled);
    }

    auto& endTurn = at<Widget>("center/center/button");
    endTurn.setTouchEnabled(enabled);
    endTurn.setColor(enabled ? engine::kWhite : engine::kGray);
    at("center/mask_data").setVisible(enabled);
}
