// The stock and the hand: dealing, deciding, using, discarding and returning cards.
#include <algorithm>

#include "Game/Battle/Battle.h"
#include "Game/Battle/Capsule.h"
#include "Game/Battle/Card.h"
#include "Game/Battle/CardFace.h"
#include "Game/DebugSwitches.h"
#include "System/Log.h"
#include "System/MasterData.h"

namespace {

/// From one hand slot to the one before it.
constexpr PerSide<float> kCardStep{-113, 106};

// The five columns match kHandSlots, and an empty slot prints as -1.
std::string handText(const BattleData::Hand& hand) {
    return sret("%02d %02d %02d %02d %02d", hand[0].card, hand[1].card, hand[2].card, hand[3].card, hand[4].card);
}

/// The debug switch swaps a member's cards for the five that show the motions of its type.
int motionTestCard(int charaId, int index) {
    constexpr int kMotions = 5;
    // Each type owns a block of five rows: type 2 with index 3 gives 3 + 5 * 2 = 13. Further
    // indices give kNone, which teamCards skips.
    return index < kMotions ? index + kMotions * convertInteger(masterRow("chara", charaId), "type")
                            : BattleData::kNone;
}

}  // namespace

// Lists the cards member by member, leaving out empty places. The order matters: the shuffle swaps
// by position, so the same draws give the same pile only from the same list.
std::vector<CardData> Battle::teamCards(int side) const {
    std::vector<CardData> cards;
    for (int member = 0; member < kMembers; ++member) {
        const int chara = m_chara_id[side][member];
        if (chara == kNone) continue;
        for (int index = 0; index < kCardsPerMember; ++index) {
            const int card =
                debugSwitches().isForceAnime() ? motionTestCard(chara, index) : m_card_id[side][member][index];
            if (card != kNone) cards.push_back({card, chara, member});
        }
    }
    return cards;
}

void Battle::stockCardDataCreate(int side) {
    // Appends to the pile without clearing it, so a second call would add the team's cards again.
    std::ranges::copy(teamCards(side), std::back_inserter(m_stock[side]));
    shuffle(side, m_stock[side]);
}

// Not a uniform shuffle, but the one that the other device makes.
void Battle::shuffle(int side, std::vector<CardData>& cards) {
    // For an empty pile this is -1, but then the loop makes no draw.
    const int last = static_cast<int>(cards.size()) - 1;
    for (CardData& card : cards) std::swap(card, cards[getRandomKind(side, 0, last, SharedDraw::Shuffle)]);
}

// Shuffles when the queue gets here, so it includes cards that earlier queued steps put into the
// pile. The overload above acts at once.
void Battle::shuffle(int side) {
    push([this, side] { shuffle(side, m_stock[side]); });
}

// Usually the top card; now and then the lowest one that suits the deck's type.
CardData Battle::nextCardStockCardKind(int side) {
    std::vector<CardData>& stock = m_stock[side];
    CardData card;
    // An empty pile gives an empty card and makes no draw.
    if (!stock.empty()) {
        const int deckType = m_ota_type[side];
        const int bias = convertInteger(masterRow("ota_type", deckType), "percent");
        auto taken = stock.end() - 1;
        if (bias >= getRandomKind(side, 0, 100, SharedDraw::DeckBias)) {
            // The search stops short of the top card and returns that end position when nothing
            // fits. Either way taken points at a real card, and a failed search simply deals the
            // top one.
            taken = std::find_if(stock.begin(), taken,
                                 [deckType](const CardData& each) { return fitsDeckType(each.card, deckType); });
        }
        card = *taken;
        stock.erase(taken);
    }
    hideEmptyStock(side);
    gameLog(sret("nextCardStockCardKind kind %d master %d chara_master %d, slot %d", side, card.card, card.chara,
                 card.member));
    return card;
}

// Swaps the lowest copy of a card to a given depth, where 0 is the top: in a pile of 10, depth 2
// is index 7. An absent card or a depth outside the pile changes nothing.
void Battle::selectCard(int side, int cardId, int depth) {
    std::vector<CardData>& stock = m_stock[side];
    const auto found = std::ranges::find(stock, cardId, &CardData::card);
    if (found != stock.end() && depth >= 0 && depth < std::ssize(stock)) std::swap(*found, stock.rbegin()[depth]);
}

Card& Battle::cardNode(int side, int slot) {
    Ref<Card>& node = m_card_node[side][slot];
    if (!node) {
        node = at(sret("card_main_%d", side)).add(create<Card>(), sret("card_%d", slot));
        node->Setting(m_hand[side][slot], slot, side != m_senkou && isEnemy(), side);
    }
    return *node;
}

void Battle::stageCardDraw(int side, int slot, Callback onEnd) {
    gameLog(sret("stageCardDraw kind %d index %d", side, slot));
    for (; slot < kHandSlots; ++slot) {
        CardData& card = m_hand[side][slot];
        // Unlike the capsule refill, a full slot is skipped before any draw is made.
        if (!card.empty() || m_stock[side].empty()) continue;
        // The hand is filled before cardNode is called, so a node created there already gets the
        // new card.
        card = nextCardStockCardKind(side);

        Card& node = cardNode(side, slot);
        node.turnInit();
        node.Setting(card, slot, side != m_senkou && isEnemy(), side);
        playSe(Se::CardDeal);
        node.stageCardDraw();
    }
    Ready();
    push([this, side, onEnd = std::move(onEnd)] {
        gameLog("stageCardDraw func");
        at(sret("stock_%d", side)).setVisible(true);
        onEnd();
    });
}

void Battle::handInit(int side) {
    scriptInit(side);
    // Reopens the side for a decision; while this is set, turn_ai does nothing.
    m_decided[side] = false;
    for (int slot = 0; slot < kHandSlots; ++slot) {
        const Ref<Card>& node = m_card_node[side][slot];
        // Looks at the stored node directly, because cardNode would create one for a slot that
        // never had a card.
        if (!node) continue;
        node->setDefaultPosition();
        if (m_hand[side][slot].empty()) continue;
        // Only the player's cards are checked against the action points; the opponent's go idle
        // whatever they cost.
        node->play(side == kOpponent || cardUseCheck(side, slot) ? CardMotion::Idle : CardMotion::TooDear);
    }
    if (side == kPlayer) turnEndCheck(kPlayer);
    for (const Ref<Capsule>& capsule : m_capsule_node[side]) {
        if (capsule) capsule->defaultAnime();
    }
}

void Battle::cardInit(int side) {
    for (int slot = 0; slot < kHandSlots; ++slot) {
        // Skips a slot only when it has neither node nor card. A node whose card has gone must
        // still pass through Change, or it would keep showing the old one.
        if (!m_card_node[side][slot] && m_hand[side][slot].empty()) continue;
        Card& node = cardNode(side, slot);
        node.setDefaultPosition();
        node.turnInit();
        node.Change(m_hand[side][slot]);
        node.play(CardMotion::Idle);
    }
}

void Battle::cardMove(int side, Callback onEnd) {
    gameLog(sret("card move start kind %d / %s", side, handText(m_hand[side])));
    closeUp(m_hand[side], [&](int slot, int gaps) {
        // As with the capsules, the data closes up while the nodes slide, and cardInit then puts
        // each node back on its own slot with its new card.
        cardNode(side, slot).moveCard({kCardStep[side] * static_cast<float>(gaps), 0}, kCloseUpSeconds);
    });
    gameLog(sret("card move end   kind %d / %s", side, handText(m_hand[side])));
    Ready();
    push([this, side, onEnd = std::move(onEnd)] {
        cardInit(side);
        onEnd();
    });
}

void Battle::setHandCard(int slot) {
    // The choice is stored even when the card is too dear; only the select motion depends on the
    // cost.
    m_select[kPlayer] = slot;
    if (cardUseCheck(kPlayer, slot)) cardNode(kPlayer, slot).play(CardMotion::Select);
    choiceInit();
    choiceCard();
}

void Battle::cardDecide(int side) {
    m_decided[side] = true;
    playSe(Se::CardDecide);
    // Any mode other than FirstHand counts as the second side's decision, so this must be called
    // only while a hand is open.
    nextStep(m_mode == BattleMode::FirstHand ? BattleMode::FirstDecided : BattleMode::SecondDecided);
}

void Battle::cardDeleteDecide(int side) {
    helpCancel();
    // m_select must name a real slot here, as it is used as an index without a test.
    deleteCard(side, m_select[side]);
    Ready();
    push([this, side] {
        // Paid before handInit, which compares the remaining cards with what is left and marks
        // those that have become too dear.
        m_cost[side] = saturatedSum(m_cost[side], -kDiscardCost);
        handInit(side);
    });
}

// Takes the selected card out of the hand at once, but starts its script only when the use motion
// calls back. From then on m_use_card is the only record of the card, and an empty slot goes
// straight to endScript.
void Battle::handcardUse(int side) {
    const int slot = m_select[side];
    m_use_card = std::exchange(m_hand[side][slot], {});
    m_card_running = true;
    if (m_use_card.empty()) return endScript(side);

    m_select[side] = kNone;
    cardNode(side, slot).play(CardMotion::Use, [this, side, slot] {
        useScript(side, m_use_card);
        cardNode(side, slot).setVisible(false);
    });
}

// Plays a card that comes from no hand slot, so the hand and m_select stay untouched. The script
// starts after both animations.
void Battle::turncardUse(int side, CardData card) {
    m_use_card = card;
    m_card_running = true;

    Node& holder = at("turn_card");
    holder.setVisible(true);
    setCardFace(holder, "ll", card.card);
    // The step keeps only the pointer to the name, so the text must outlive this call, as the
    // literals below do.
    const auto show = [&holder](const char* animation) -> Step {
        return [&holder, animation](Callback next) {
            playTimeline(holder, "CardLL.csb", animation, Loop::No, std::move(next));
        };
    };
    runSteps({show("start"), show("flash")}, [this, &holder, side, card] {
        holder.setVisible(false);
        useScript(side, card);
    });
}

void Battle::stockCard(int side, int slot) {
    push([this, side, slot] {
        // Checked when the step runs, and before CmdStop, so that leaving early never needs a
        // matching CmdStart.
        if (m_hand[side][slot].empty()) return;
        CmdStop();
        cardNode(side, slot).play(CardMotion::ToStock, [this, side, slot] {
            CmdStart();
            // The card goes to the end of the pile, which is its top, and would be dealt next
            // unless a shuffle follows.
            m_stock[side].push_back(std::exchange(m_hand[side][slot], {}));
            cardNode(side, slot).Change({});
        });
    });
}

// The card is dropped, not returned to the pile; a caller that wants it back must add it first, as
// reCard does.
void Battle::deleteCard(int side, int slot) {
    if (m_hand[side][slot].empty()) return;
    cardNode(side, slot).deleteCard();
    m_hand[side][slot] = {};
}

void Battle::reCard(int side, const std::array<bool, kHandSlots>& chosen) {
    for (int slot = 0; slot < kHandSlots; ++slot) {
        // The chosen cards join the pile while still in the hand, and their slots are emptied only
        // in the queued step. They are shuffled in before the new deal, so the same card can come
        // straight back.
        if (chosen[slot] && !m_hand[side][slot].empty()) m_stock[side].push_back(m_hand[side][slot]);
    }
    // Happens even when nothing was chosen, so the draws are made in any case.
    shuffle(side, m_stock[side]);

    push([this, side, chosen] {
        CmdStop();
        runSteps({step(&Battle::turnEndOut), step(&Battle::stockCardIn)}, [this, side, chosen] {
            CmdStart();
            for (int slot = 0; slot < kHandSlots; ++slot) {
                // Must come before the deal queued below, which fills only empty slots.
                if (chosen[slot]) deleteCard(side, slot);
            }
        });
    });
    Ready();
    push([this, side] { runSteps({dealHand(side), step(&Battle::stockCardOut)}, [] {}); });
}

bool Battle::cardUseCheck(int side, int slot) const {
    // The test for an empty slot is needed because getCardCost gives 0 there, which would pass as
    // affordable. A cost equal to the points left is enough.
    return !m_hand[side][slot].empty() && getCardCost(side, slot) <= m_cost[side];
}

// Slots come in ascending order, which is why the computer player takes the lowest matching one.
Battle::Slots Battle::usableSlots(int side) const {
    Slots usable;
    for (int slot = 0; slot < kHandSlots; ++slot) {
        if (cardUseCheck(side, slot)) usable.push_back(slot);
    }
    return usable;
}

bool Battle::isEmptyCard(int side) const {
    return std::ranges::all_of(m_hand[side], &CardData::empty);
}

int Battle::getCardType(int side, int slot) const {
    const CardData& card = m_hand[side][slot];
    // The guard keeps the -1 of an empty slot from being looked up as a row.
    return card.empty() ? kNone : convertInteger(masterRow("behavior", card.card), "kind");
}

int Battle::getCardCost(int side, int slot) const {
    const CardData& card = m_hand[side][slot];
    return card.empty() ? 0 : cardCost(card.card);
}
