// The player's touches: the hand, the buttons and the field.
#include "Game/AnimeSpeed.h"
#include "Game/Battle/Battle.h"
#include "Game/Battle/BattlePopup.h"
#include "Game/Battle/Capsule.h"
#include "Game/Battle/Card.h"
#include "Game/Battle/CardPopup.h"
#include "Game/DebugSwitches.h"
#include "System/UserDefaultCache.h"

namespace {

/// How far up or down a card has to be dragged.
constexpr float kFlickDistance = 110;
/// A finger this near the bottom edge can go no lower. A card too dear to play is drawn lower than the others, so
/// one drawn from its middle to here is discarded though it has not gone the whole distance.
constexpr float kBottomEdge = 8;

}  // namespace

void Battle::wireControls() {
    at<Widget>("tap").onTouch([this](Widget&, const Touch& touch) { touchField(touch); });
    onRelease(at<Widget>("tap_result"), Se::None, [this] { tapResult(); });
    at<Widget>("center/center/button").onTouch([this](Widget&, const Touch& touch) {
        if (touch.phase == TouchPhase::Began && !m_turn_end_lock && isHandState(kPlayer)) playSe(Se::Decide);
        if (touch.phase == TouchPhase::Ended) turnend();
    });
    onRelease(at<Widget>("menu_button"), Se::Button, [this] {
        if (!isOver()) BattlePopup::open(*this);
    });
}

// Holding the field hurries the battle along, unless it runs at double speed anyway.
void Battle::touchField(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) closeCardPopup();
    if (localStore().getBoolForKey(kDoubleSpeedKey)) return;

    const bool strayed = touch.phase == TouchPhase::Moved && touch.distance() > engine::kTouchSlop;
    if (touch.phase == TouchPhase::Began) setAnimeSpeed(true);
    if (touch.phase == TouchPhase::Ended || strayed) setAnimeSpeed(false);
}

// The mode changes only a frame later, and a second tap must not claim the rewards again.
void Battle::tapResult() {
    const bool win = debugSwitches().getStageForceClear() || m_mode == BattleMode::Win;
    if (!m_tap_result_ok || m_result_tapped || (!win && m_mode != BattleMode::Lose)) return;
    m_result_tapped = true;
    Result(win);
}

void Battle::cardButtonSetting() {
    for (int slot = 0; slot < kHandSlots; ++slot) {
        handButton(slot).onTouch(
            [this, slot](Widget& button, const Touch& touch) { touchHandCard(slot, button, touch); });
    }
}

Widget& Battle::handButton(int slot) const {
    return at<Widget>(sret("card_main_0_after/button_%d", slot));
}

bool Battle::canChooseCard() const {
    return isHandState(kPlayer) && !m_decided[kPlayer] && !m_turn_end_lock && m_cmd_now.empty();
}

bool Battle::touchHandCard(int slot, Widget& button, const Touch& touch) {
    const CardData card = m_hand[kPlayer][slot];
    if (card.empty() || !canChooseCard()) return false;

    const bool selected = slot == m_select[kPlayer];
    if (selected) checkPushFlick(slot, button, touch);
    if (touch.phase != TouchPhase::Began) return false;
    if (!selected) {
        m_select[kPlayer] = kNone;
        handInit(kPlayer);
        setHandCard(slot);
    }

    playSe(Se::Button);
    const auto* popup = find<CardPopup>("card_popup/popup");
    const bool opens = !popup || !popup->isShowing(card);
    opens ? startCardPopup(card) : closeCardPopup();
    return opens;
}

void Battle::checkPushFlick(int slot, Widget&, const Touch& touch) {
    if (slot != m_select[kPlayer] || touch.phase == TouchPhase::Began) return;
    const float lift = touch.phase == TouchPhase::Moved ? touch.offset().y : 0;
    cardNode(kPlayer, slot).setY(lift);
    if (m_flick_popup) return;
    if (lift > kFlickDistance) flickToUse(slot);
    const bool atBottom = touch.position.y <= kBottomEdge && lift < -kFlickDistance / 2;
    if (lift < -kFlickDistance || atBottom) flickToDiscard(slot);
}

void Battle::flickToUse(int slot) {
    if (cardUseCheck(kPlayer, slot)) {
        choiceInit();
        cardDecide(kPlayer);
        cardDecideAfter();
        cardNode(kPlayer, slot).setY(0);
        return;
    }
    closeCardPopup();
    m_flick_popup = true;
    showNotice("行動力が足りません", sret("このカードを使用するには\n行動力が%d必要です。", getCardCost(kPlayer, slot)),
               {"OK", flickAnswer(slot)});
}

void Battle::flickToDiscard(int slot) {
    closeCardPopup();
    m_flick_popup = true;
    if (m_cost[kPlayer] < kDiscardCost) {
        showNotice("カード破棄", discardRefusal(), {"OK", flickAnswer(slot)});
        return;
    }
    const Callback discard = [this, slot] {
        // A turn timer may have ended the hand phase while the question was open.
        if (!canChooseCard() || m_select[kPlayer] != slot) return;
        choiceInit();
        cardDeleteDecide(kPlayer);
        cardDeleteDecideAfter();
    };
    showDialog("カード破棄", "20コスト使用して、\nこのカードを破棄しますか?", {"キャンセル", flickAnswer(slot)},
               {"破棄", flickAnswer(slot, discard), Se::Decide});
}

// The dialog can outlive the battle.
Callback Battle::flickAnswer(int slot, Callback action) {
    return guarded([this, slot, action = std::move(action)] {
        cardNode(kPlayer, slot).setY(0);
        m_flick_popup = false;
        if (action) action();
    });
}

void Battle::startCardPopup(const CardData& card) {
    auto* popup = find<CardPopup>("card_popup/popup");
    if (!popup) popup = &at("card_popup").add(create<CardPopup>(), "popup");
    popup->Setting(card);
    popup->start();
}

void Battle::closeCardPopup() {
    if (auto* popup = find<CardPopup>("card_popup/popup")) popup->close();
}

void Battle::choiceInit() {
    closeCardPopup();
    m_before = {};
    m_random_use = {};
    for (const auto& row : m_capsule_node) {
        for (const Ref<Capsule>& capsule : row) {
            if (capsule) capsule->unselectCapsule();
        }
    }
}

void Battle::choiceCard() {
    m_use_card = m_hand[kPlayer][m_select[kPlayer]];
    useScript(kPlayer, m_use_card);
    // choiceInit has just unmarked them all.
    for (int side : kSides) {
        for (int slot = 0; slot < kCapsules; ++slot) {
            if (m_random_use[side]) {
                capsuleNode(side, slot).selectRandomCapsule();
            } else if (m_before[side][slot]) {
                capsuleNode(side, slot).selectCapsule();
            }
        }
    }
}
