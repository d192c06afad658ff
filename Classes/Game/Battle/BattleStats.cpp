// Action points, HP, buffs and damage.
#include <algorithm>

#include "Game/Actors/GameObject.h"
#include "Game/Battle/Battle.h"
#include "Game/Records/PlayerRecords.h"
#include "Game/Request.h"
#include "System/AudioManager.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "System/TextUtils.h"
#include "master/Cells.h"

namespace {

const std::string kMiss = "Miss..";

/// How a change of a number is announced.
struct Notice {
    std::string text;
    TextStyle style = TextStyle::Plain;
    Se sound = Se::None;
};

Notice changeNotice(int from, int to, const char* label = "", Se gainSound = Se::PowerUp) {
    // Subtracting in long long keeps the difference of two far-apart ints from overflowing.
    const long long change = static_cast<long long>(to) - from;
    if (change > 0) return {sret("%s+%d", label, change), TextStyle::Gain, gainSound};
    if (change < 0) return {sret("%s%d", label, change), TextStyle::Heavy, Se::PowerDown};
    return {kMiss};
}

Notice costBuffNotice(Buff::Kind kind, float value) {
    const int whole = truncated(value);
    switch (kind) {
        case Buff::Kind::Fix: return {sret("%d", whole), TextStyle::Gain, Se::CapsuleChange};
        case Buff::Kind::Rate: return {sret("x %.1f", value), TextStyle::Plain, Se::PowerUp};
        case Buff::Kind::Add:
            if (value > 0) return {sret("+%d", whole), TextStyle::Gain, Se::PowerUp};
            if (value < 0) return {sret("%d", whole), TextStyle::Heavy, Se::PowerDown};
            return {sret("+-%d", 0)};
    }
    return {};
}

void announce(Battle& battle, const std::string& name, const Notice& notice, Vec2 place) {
    playSe(notice.sound);
    battle.textAnime(name, notice.text, place, notice.style, 0);
}

/// Null for a key that is no hit.
const Row* hitRow(const std::string& hitName) {
    // The search runs on to the end, so of several matching rows the last one counts.
    const Row* last = nullptr;
    for (const auto& [id, row] : masterTable("animehit")) {
        if (convertString(row, "string") == hitName && convertInteger(row, "type") == 0) last = &row;
    }
    return last;
}

}  // namespace

int Battle::getAtkMax(int side) const {
    // The member is that of the card in play, whichever side is asked about; a card without one
    // adds no attack.
    return m_use_card.member == kNone ? 0 : m_atk[side][m_use_card.member];
}

void Battle::setCost(int side, int cost) {
    // Queued, as in setCostMax and setHp: the step reads the cost when it is played, so the notice
    // compares with what earlier steps have left. The notice must come before the assignment, or
    // it would compare the new cost with itself.
    push([=, this] {
        announce(*this, "cost", changeNotice(m_cost[side], cost), costPlace(side));
        m_cost[side] = std::max(cost, 0);
    });
}

void Battle::setCostMax(int side, int base) {
    push([=, this] {
        announce(*this, "max_cost", changeNotice(getCostMax(side), base, "MAX行動力 "), costPlace(side));
        m_cost_max_base[side] = std::max(base, 0);
    });
}

void Battle::setHp(int side, int hp) {
    push([=, this] {
        const Vec2 place = placeOf(at(sret("status_0/p%d_slash", side)));
        announce(*this, "hp", changeNotice(m_hp_now[side], hp, "", Se::Recover), place);
        m_hp_now[side] = std::max(hp, 0);
    });
}

void Battle::setBuffCostMax(int side, Buff::Kind kind, float value) {
    push([=, this] {
        m_buff[side].costMax.stack(kind, value);
        announce(*this, "max_cost", costBuffNotice(kind, value), costPlace(side));
    });
}

void Battle::setBuffDamage(int side, Buff::Kind kind, float value) {
    // Shows no notice; the buff works when fixDamage applies it to a hit that this side takes.
    push([=, this] { m_buff[side].damage.stack(kind, value); });
}

void Battle::setTurn(int turns) {
    push([this, turns] { m_turn = saturatedSum(m_turn, turns); });
}

void Battle::changePowerup(int side, int type) {
    // Unlike the setters above, this acts at once instead of waiting for the queue. The same type
    // again must return here, or the animation would replay.
    if (type == m_powerup[side]) return;
    m_powerup[side] = type;

    Node& mark = at(sret("status_0/powerup_%d", side));
    mark.at<Sprite>("icon").setTexture(sret("ui_battle_icon_%02d_m.png", type));
    playTimeline(mark, "Soul.csb", "change_start", Loop::No, [&mark] { playTimeline(mark, "Soul.csb", "change_end"); });
}

void Battle::attack(int side, int tag, float rate) {
    gameLog(sret("attack %d %d start", side, tag));
    Ready();
    getSelectCapsule(side, true);
    // The attack value is added before the rate: 200 gathered and 300 attack at 1.5 make 750. This
    // is worked out now, while the hits that share it out come later, from the motion's keys.
    m_damage[side] = truncated(static_cast<float>(saturatedSum(m_damage[side], getAtkMax(side))) * rate);
    // The card is copied, since m_use_card may hold another by the time the step is played.
    push([this, side, card = m_use_card] { playCardMotion(side, card, Hits::Count); });
    Ready();
}

void Battle::attackCheck(const std::string& hitName, int side) {
    const Row* hit = hitRow(hitName);
    if (!hit) return;

    const int defender = otherSide(side);
    if (isAnimeStart(defender, kBarrierMark)) playSe(Se::Barrier);
    const Vec2 place = at(sret("battle_pos_%d", m_buff[defender].reflect ? side : defender)).position();
    // With 750 damage, a row's value of 0.5 makes a hit of 375.
    fixDamage(side, place, 0, hitAmount(m_damage[side], convertFloat(*hit, "value")));
    shakeScreen(0.4f, 8);
}

// A guard of -50 against a hit of 30 gives -20, which is raised to 0 and shown as a miss.
void Battle::fixDamage(int side, Vec2 position, float delay, int amount) {
    const int defender = otherSide(side);
    // A guard that is stronger than the hit stops it; it does not heal.
    const int dealt = std::max(0, m_buff[defender].damage.applyTo(amount));
    if (dealt > 0) {
        playSe(Se::Hit);
        showHit(defender, position);
    }
    textAnime("damage", dealt > 0 ? sret("-%d", dealt) : kMiss, position, damageTextStyle(dealt), delay);
    // Takes no more than is left: a hit of 375 on 120 HP leaves 0.
    m_hp_now[defender] -= std::min(dealt, m_hp_now[defender]);
}

int Battle::getRandomKind(int side, int min, int max, SharedDraw purpose, const char* sourceFile) {
    // The generator takes the maximum first. Each side has its own, so an extra draw shifts the
    // later ones of that side.
    const int value = m_random[side].getRandom(max, min);
    debugPrint(sret("%s r kind %d max=%d, min=%d f=%s, l=%d v=%d ", side == m_senkou ? "senkou" : "koukou", side, max,
                    min, getFileNameOnly(sourceFile), purpose, value));
    return value;
}

RequestJson Battle::battleDataSaveDB(RequestJson report) const {
    std::vector<int> attacks;
    std::vector<std::string> cardLists(kMembers);
    for (int member = 0; member < kMembers; ++member) {
        // An empty place adds no number to the attacks but keeps an empty text in the card lists.
        // With members in places 0 and 2 alone, there are two attacks but still kMembers lists.
        if (m_chara_id[kPlayer][member] == kNone) continue;
        const auto& cards = m_card_id[kPlayer][member];
        attacks.push_back(m_atk[kPlayer][member]);
        // The list ends at the first kNone, so a card behind a gap would not be reported.
        cardLists[member] = master::joinIntegers({cards.begin(), std::ranges::find(cards, kNone)});
    }
    const UserData& user = playerRecords().getUserData();
    report.addList(std::vector(m_chara_id[kPlayer].begin(), m_chara_id[kPlayer].end()), "c")
        .add("hp_max", m_hp_max[kPlayer])
        .add("atk_max", master::joinIntegers(attacks))
        .add("comment", user.userComment)
        .addList(cardLists, "cl")
        .add("name", user.userFreeName)
        .add("ota_type", m_ota_type[kPlayer]);
    return report;
}
