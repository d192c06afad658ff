/*
 * Answers the battle's questions about cards, buffs and amounts from the arguments and the master
 * tables alone. A card's numbers are read from its "behavior" row on each call, and its skill kind
 * takes a second step, from "skill_0" to the "behavior_skill" row. The tests for deck types and
 * delayed effects build on these readers. Stacking a buff is the one operation that changes state,
 * and it takes effect when the buff is later applied to a number.
 */
#include "Game/Battle/BattleRules.h"

#include <algorithm>

#include "System/MasterData.h"

void Buff::stack(Kind kind, float value) {
    switch (kind) {
        case Kind::Fix: fix = truncated(value); break;
        case Kind::Rate: rate *= value; break;
        case Kind::Add: add = truncated(static_cast<float>(add) + value); break;
    }
}

int Buff::applyTo(int number) const {
    if (fix != kNotFixed) return fix;
    // Addends come before the rate, whatever order they were stacked in: 100 with +20 and 1.5
    // gives 180. Adding in double keeps large integers from overflowing.
    return truncated(static_cast<float>(static_cast<double>(number) + add) * rate);
}

int cardCost(int cardId) {
    return convertInteger(masterRow("behavior", cardId), "cost");
}

CardTiming cardTiming(int cardId) {
    return CardTiming{convertInteger(masterRow("behavior", cardId), "timing")};
}

SkillKind cardSkillKind(int cardId) {
    const int skill = convertInteger(masterRow("behavior", cardId), "skill_0");
    return SkillKind{convertInteger(masterRow("behavior_skill", skill), "kind")};
}

bool fitsDeckType(int cardId, int deckType) {
    constexpr int kDearCost = 60;
    const int element = convertInteger(masterRow("behavior", cardId), "kind");
    switch (deckType) {
        case 0: return cardSkillKind(cardId) == SkillKind::BuildUp;
        case 1: return element == 1;
        case 2: return cardSkillKind(cardId) == SkillKind::Guard;
        case 3: return cardSkillKind(cardId) == SkillKind::Trick;
        case 4: return element == 3;
        case 5: return cardSkillKind(cardId) == SkillKind::Attack;
        case 6: return element == 2;
        case 7: return cardCost(cardId) >= kDearCost;
        case 8: return element == 0;
        default: return false;
    }
}

// The stored turn is the last one for EveryTurn but the first one for Later: with 5 stored, the
// former fires up to turn 5, the latter from turn 5 on while its use count is 0.
bool isDue(const HandCardStack& effect, int turn) {
    const CardTiming timing = cardTiming(effect.getCard().card);
    if (timing == CardTiming::EveryTurn) return turn <= effect.getTurn();
    return timing == CardTiming::Later && turn >= effect.getTurn() && effect.getUse() == 0;
}

int hitAmount(int damage, float share) {
    return damage < 1 ? 0 : std::max(1, truncated(static_cast<float>(damage) * share));
}

int hpShare(int hp, int hpMax) {
    return hpMax == 0 ? 0 : truncated(hp * 100.0 / hpMax);
}

TextStyle capsuleTextStyle(int value) {
    if (value > 500) return TextStyle::Huge;
    if (value > 300) return TextStyle::Heavy;
    if (value > 150) return TextStyle::Strong;
    return value > 50 ? TextStyle::Fair : TextStyle::Plain;
}

TextStyle damageTextStyle(int damage) {
    if (damage >= 5000) return TextStyle::Huge;
    if (damage >= 1000) return TextStyle::Heavy;
    if (damage >= 500) return TextStyle::Strong;
    return damage >= 100 ? TextStyle::Fair : TextStyle::Plain;
}
