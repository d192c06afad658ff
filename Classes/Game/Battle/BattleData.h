// The plain values that carry one card battle. A set-up screen fills a BattleData (see Teams.h) and hands it to the
// battle, which from then on works on its own copy.
#pragma once

#include <array>
#include <vector>

/// The two sides. On each device of a networked battle, its own team is kPlayer.
constexpr int kPlayer = 0;
constexpr int kOpponent = 1;
constexpr std::array kSides{kPlayer, kOpponent};

constexpr int otherSide(int side) {
    return 1 - side;
}

template <class T>
using PerSide = std::array<T, kSides.size()>;

/// One card in play, and the member who brought it.
struct CardData {
    /// Its row of "behavior".
    int card = -1;
    int chara = -1;
    int member = -1;

    bool empty() const { return card == -1; }
    bool operator==(const CardData&) const = default;
};

/// One soul capsule slot.
struct OtaData {
    static constexpr int kTypeCount = 4;

    int value = -1;
    int type = -1;
    /// For how many more turns it cannot be raised, taken, or changed at all.
    int noUp = 0;
    int noSelect = 0;
    int noChange = 0;

    bool empty() const { return value == -1; }
    bool operator==(const OtaData&) const = default;
};

/// A delayed card effect that waits for its turn.
class HandCardStack {
public:
    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    /// The acting side.
    int getKind() const { return m_kind; }
    void setKind(int side) { m_kind = side; }
    /// The battle turn that bounds the effect.
    int getTurn() const { return m_turn; }
    void setTurn(int turn) { m_turn = turn; }
    CardData getCard() const { return m_card; }
    void setCard(CardData card) { m_card = card; }
    /// 0 until the effect has fired, then 1.
    int getUse() const { return m_use; }
    void setUse(int use) { m_use = use; }

    bool operator==(const HandCardStack&) const = default;

private:
    int m_id = 0;
    int m_kind = 0;
    int m_turn = -1;
    CardData m_card;
    int m_use = 0;
};

struct BattleData {
    static constexpr int kMembers = 5;
    static constexpr int kCardsPerMember = 25;
    static constexpr int kCapsules = 7;
    static constexpr int kHandSlots = 5;
    /// An empty place among the members, or among a member's cards.
    static constexpr int kNone = -1;

    using CapsuleRow = std::array<OtaData, kCapsules>;
    using Hand = std::array<CardData, kHandSlots>;

    BattleData() { init(); }

    /// Empties everything but the hands, and seeds both sides with the current time.
    void init();
    void dumpLog() const;

    bool operator==(const BattleData&) const = default;

    int m_turn;
    /// The side that moves first in every turn.
    int m_senkou;
    PerSide<int> m_seed;
    PerSide<int> m_hp_max;
    PerSide<int> m_hp_now;
    PerSide<std::array<int, kMembers>> m_atk;
    PerSide<std::array<int, kMembers>> m_chara_id;
    PerSide<std::array<std::array<int, kCardsPerMember>, kMembers>> m_card_id;
    PerSide<CapsuleRow> m_ota;
    PerSide<Hand> m_hand;
    /// The draw piles; the last card is the top.
    PerSide<std::vector<CardData>> m_stock;
    /// Delayed effects, in the order they were queued.
    PerSide<std::vector<HandCardStack>> m_stack;
    PerSide<int> m_nowhandindex;
    /// The deck type: a row of "ota_type", which biases the draw.
    PerSide<int> m_ota_type;
};

using CapsuleFlags = std::array<bool, BattleData::kCapsules>;

/// What a card's target script has marked on one side, for its skill script to act on.
struct Target {
    CapsuleFlags ota{};
    CapsuleFlags otaSecond{};
    bool cost = false;
    bool hp = false;
    std::array<bool, BattleData::kHandSlots> card{};
    bool damage = false;
    bool powerup = false;
    bool costMax = false;

    void init() { *this = {}; }
    bool operator==(const Target&) const = default;
};
