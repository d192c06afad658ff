// The computer player. It goes by the kind of each card's first skill, its action points and both sides' HP.
#include <algorithm>

#include "Game/Battle/Battle.h"
#include "System/Random.h"

using enum SkillKind;

namespace {

/// A roll from 0 to 100 up to this makes it play any card, whatever its type.
constexpr int kWhimRoll = 10;
/// With this many action points its turn has only just begun.
constexpr int kFreshCost = 100;
// The bound itself counts as low, because the comparison below is <=.
constexpr int kLowHpShare = 20;

bool isLowOnHp(const Battle& battle, int side) {
    return hpShare(battle.getHp(side), battle.getHpMax(side)) <= kLowHpShare;
}

}  // namespace

// Makes one decision for a side that may still decide: pass the turn, or record a slot and confirm
// it. m_select has to be set before cardDecide, because handcardUse later takes the card from that
// slot.
void Battle::turn_ai(int side, AiType type) {
    if (!isHandState(side) || m_decided[side] || m_force_end) return;
    if (side == kPlayer) {
        if (m_turn_end_lock) return;
        // The player may have been looking at a card when the computer took over.
        if (std::exchange(m_select[kPlayer], kNone) != kNone) choiceInit();
    }

    const int slot = chooseCard(side, type);
    if (slot == kNone) return passTurn(side);
    m_select[side] = slot;
    cardDecide(side);
}

// Returns kNone when nothing is affordable, and turn_ai then passes. That test comes before the
// whim roll, so a hand without a usable card costs no draw.
int Battle::chooseCard(int side, AiType type) {
    const Slots usable = usableSlots(side);
    if (usable.empty()) return kNone;
    if (getRandomKind(side, 0, 100, SharedDraw::ComputerRoll) <= kWhimRoll) type = AiType::Random;
    switch (type) {
        case AiType::Speed: return ai_speed(usable, side);
        case AiType::Create: return ai_create(usable, side);
        case AiType::Trick: return ai_trick(usable, side);
        // The upper bound goes first. It cannot be negative, since an empty list has already
        // returned.
        case AiType::Random: return usable[Random::getRandom(static_cast<int>(usable.size()) - 1, 0)];
    }
    return 0;
}

int Battle::ai_speed(const Slots& usable, int side) const {
    // Action points outrank HP: with 100 points and low HP the search still starts at BuildUp.
    // Guard is looked for only when HP is low, so otherwise a hand where nothing but Guard is
    // usable leads to a pass.
    if (m_cost[side] >= kFreshCost) return preferredSlot(side, {BuildUp, Attack, Trick}, usable);
    if (isLowOnHp(*this, side)) return preferredSlot(side, {Guard, Attack, Trick}, usable);
    return preferredSlot(side, {Attack, BuildUp, Trick}, usable);
}

int Battle::ai_create(const Slots& usable, int side) const {
    if (m_cost[side] >= kFreshCost) return preferredSlot(side, {BuildUp, Attack, Trick}, usable);
    // The other side's HP is tested first, so when both sides are low it attacks instead of
    // guarding.
    if (isLowOnHp(*this, otherSide(side))) return preferredSlot(side, {Attack, BuildUp, Trick}, usable);
    if (isLowOnHp(*this, side)) return preferredSlot(side, {Guard, Attack, Trick}, usable);
    return preferredSlot(side, {BuildUp, Attack, Trick}, usable);
}

int Battle::ai_trick(const Slots& usable, int side) const {
    if (m_cost[side] >= kFreshCost) return preferredSlot(side, {BuildUp, Trick, Attack}, usable);
    if (isLowOnHp(*this, otherSide(side))) return preferredSlot(side, {Attack, BuildUp, Trick}, usable);
    if (isLowOnHp(*this, side)) return preferredSlot(side, {Guard, Trick, Attack}, usable);
    return preferredSlot(side, {Trick, Attack, BuildUp}, usable);
}

// The kinds run from most to least wanted. Given {Guard, Attack, Trick} and a hand with only
// Attack and Trick usable, this yields the first Attack slot.
int Battle::preferredSlot(int side, const std::vector<SkillKind>& kinds, const Slots& usable) const {
    return firstSlotOf(side, choiceAiFindType(side, kinds, usable), usable);
}

int Battle::firstSlotOf(int side, SkillKind kind, const Slots& usable) const {
    const auto found =
        std::ranges::find(usable, kind, [&](int slot) { return cardSkillKind(m_hand[side][slot].card); });
    // None is refused even if a card has that kind, because choiceAiFindType uses it to say that
    // nothing matched.
    return kind == None || found == usable.end() ? kNone : *found;
}

SkillKind Battle::choiceAiFindType(int side, const std::vector<SkillKind>& kinds, const Slots& usable) const {
    for (SkillKind kind : kinds) {
        if (choiceAiType(side, kind, usable) != None) return kind;
    }
    return None;
}

SkillKind Battle::choiceAiType(int side, SkillKind kind, const Slots& usable) const {
    return firstSlotOf(side, kind, usable) == kNone ? None : kind;
}
