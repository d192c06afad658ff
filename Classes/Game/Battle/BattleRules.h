// The battle's named numbers, and those of its rules that need nothing but their arguments.
#pragma once

#include <array>

#include "Game/Battle/BattleData.h"
#include "System/Numbers.h"

/// One turn runs from FirstBanner to NextTurn. Each side goes round Capsules, Hand, Decided and Use for as long as it
/// plays cards.
enum class BattleMode {
    None = -1,
    SetUp = 0,
    DealOpponent = 1,
    DealPlayer = 2,
    FirstBanner = 3,
    FirstCapsules = 4,
    FirstHand = 5,
    FirstDecided = 6,
    FirstUse = 7,
    SecondBanner = 8,
    SecondCapsules = 9,
    SecondHand = 10,
    SecondDecided = 11,
    SecondUse = 12,
    Win = 13,
    Lose = 14,
    /// For the server's answer to the outcome.
    Waiting = 15,
    Result = 16,
    NextTurn = 17,
};

/// "timing" of "behavior". Both delayed kinds count their turns in "param_0".
enum class CardTiming { Now = 0, EveryTurn = 1, Later = 2 };
/// "kind" of "behavior_skill".
enum class SkillKind { None = -1, Attack = 0, BuildUp = 1, Guard = 2, Trick = 3 };
/// "ai_type" of "spot_enemy". Any other number always plays the first hand slot.
enum class AiType { Speed = 0, Create = 1, Trick = 2, Random = 3 };
/// "clear_type" of an enemy team or a season: what happens when the turn "clear_param" is reached.
enum class ClearType { Knockout = 0, WinWithin = 1, Survive = 2 };
/// The lettering of a floating text; each has a large and a small font. The first five grade an amount.
enum class TextStyle { Plain = 7, Fair = 4, Strong = 0, Heavy = 1, Huge = 6, Fall = 2, Gain = 3, Spare = 5 };

/// What a draw that both devices make is for. The numbers are those of the trace.
enum class SharedDraw {
    DeckBias = 843,
    Shuffle = 961,
    CapsuleSpare = 1071,
    CapsuleValue = 1076,
    CapsuleType = 1078,
    Script = 3730,
    RandomTarget = 3833,
    ComputerRoll = 4806,
};

/// The action points that discarding a card costs.
constexpr int kDiscardCost = 20;

/// Closes the gaps in a hand or a row of capsules. `onMove(slot, gaps)` hears of each piece before it moves up.
template <class Pieces, class OnMove>
void closeUp(Pieces& pieces, OnMove onMove) {
    Pieces closed{};
    int filled = 0;
    for (int slot = 0; slot < static_cast<int>(pieces.size()); ++slot) {
        if (pieces[slot].empty()) continue;
        if (slot > filled) onMove(slot, slot - filled);
        closed[filled++] = pieces[slot];
    }
    pieces = closed;
}

/// A change to one number, which lasts until its side's next turn.
struct Buff {
    enum class Kind { Fix = 0, Rate = 1, Add = 2 };
    static constexpr int kNotFixed = -1;

    int fix = kNotFixed;
    float rate = 1;
    int add = 0;

    /// Rates multiply and addends add up; a kind that is none of the three does nothing.
    void stack(Kind kind, float value);
    /// The fixed number if there is one, else (number + add) × rate.
    int applyTo(int number) const;

    bool operator==(const Buff&) const = default;
};

struct SideBuffs {
    /// Hits are shown on the attacker, though they still land.
    bool reflect = false;
    /// On the side's own maximum of action points, and on each hit that it takes.
    Buff costMax;
    Buff damage;

    bool showsBarrier() const { return reflect || damage.rate < 1 || damage.add < 0; }
    bool operator==(const SideBuffs&) const = default;
};

int cardCost(int cardId);
CardTiming cardTiming(int cardId);
/// The kind of the card's first skill.
SkillKind cardSkillKind(int cardId);
/// Whether a deck of that type likes to draw the card.
bool fitsDeckType(int cardId, int deckType);

/// Whether a delayed effect fires at the start of its side's part of that turn.
bool isDue(const HandCardStack& effect, int turn);

/// The part of an attack's damage that one hit deals: at least 1, unless there is no damage at all.
int hitAmount(int damage, float share);
/// In whole per cent; 0 for a maximum of 0.
int hpShare(int hp, int hpMax);

TextStyle capsuleTextStyle(int value);
TextStyle damageTextStyle(int damage);
