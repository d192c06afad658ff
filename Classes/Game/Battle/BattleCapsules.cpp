// The soul capsules: refilling the rows, taking capsules, and what cards can do to them.
#include <algorithm>

#include "Game/Actors/GameObject.h"
#include "Game/Battle/Battle.h"
#include "Game/Battle/Capsule.h"
#include "System/Log.h"
#include "System/MasterData.h"
#include "engine/text/BitmapText.h"

namespace {

/// From one capsule slot to the one before it.
constexpr PerSide<float> kCapsuleStep{-82, 74};
constexpr Color kBoostedColor{255, 0, 0};

// The seven columns match kCapsules. An empty slot prints as -1.
std::string rowText(const BattleData::CapsuleRow& row) {
    return sret("%02d %02d %02d %02d %02d %02d %02d", row[0].value, row[1].value, row[2].value, row[3].value,
                row[4].value, row[5].value, row[6].value);
}

/// What a capsule of the side's power-up type is worth.
int boostedValue(int value) {
    // The fraction is dropped: with a factor of 1.5, a 7 becomes 10.5 and counts as 10.
    return truncated(static_cast<float>(value) * convertFloat(masterRow("game", 0), "special"));
}

}  // namespace

OtaData Battle::nextBattleOtaPoint(int side) {
    // Nothing depends on this draw, but the other device makes it too.
    getRandomKind(side, 0, 4, SharedDraw::CapsuleSpare);
    // The value lies within a fifth of the side's soul energy either way, with both bounds cut to
    // whole numbers: an energy of 13 gives 10 to 15.
    const int value =
        getRandomKind(side, truncated(m_ene[side] * 0.8), truncated(m_ene[side] * 1.2), SharedDraw::CapsuleValue);
    const int type = getRandomKind(side, 0, OtaData::kTypeCount - 1, SharedDraw::CapsuleType);
    return {value, type};
}

// Creates the node on first use, dressed with what m_ota holds at that moment. An existing node is
// returned as it is, so callers that changed the data must update it themselves.
Capsule& Battle::capsuleNode(int side, int slot) {
    Ref<Capsule>& node = m_capsule_node[side][slot];
    if (!node) {
        node = at(sret("cap_main_%d", side)).add(create<Capsule>(), sret("capsule_%d", slot));
        node->Setting(slot, m_ota[side][slot], side);
    }
    return *node;
}

// Every slot costs its draws, full or not.
void Battle::stageCapsuleCardDraw(int side, int slot, Callback onEnd) {
    gameLog(sret("stageCapsuleCardDraw kind %d index %d", side, slot));
    for (; slot < kCapsules; ++slot) {
        // Drawn before the test for a full slot, so the number of draws depends only on the
        // starting slot and not on what the row holds.
        const OtaData fresh = nextBattleOtaPoint(side);
        gameLog(sret("otapoint type:%d value:%d", fresh.type, fresh.value));
        if (!m_ota[side][slot].empty()) continue;
        m_ota[side][slot] = fresh;

        Capsule& node = capsuleNode(side, slot);
        node.Setting(slot, fresh, side);
        playSe(Se::CapsuleRefill);
        node.reCapsule();
    }
    Ready();
    push(std::move(onEnd));
}

void Battle::capsuleInit(int side) {
    for (int slot = 0; slot < kCapsules; ++slot) redressCapsule(side, slot);
}

// Brings a node back in line with m_ota, whatever motion it has been through. The data is the
// authority here and the node only shows it.
void Battle::redressCapsule(int side, int slot) {
    Capsule& node = capsuleNode(side, slot);
    node.turnInit();
    node.changeSetting(m_ota[side][slot]);
    node.defaultAnime();
}

void Battle::capsuleMove(int side, Callback onEnd) {
    gameLog(sret("capsule move start kind %d / %s", side, rowText(m_ota[side])));
    // closeUp shifts the data, while the nodes merely slide: two gaps on side 0 move a node by
    // -164.
    closeUp(m_ota[side], [&](int slot, int gaps) {
        capsuleNode(side, slot).moveCapsule({kCapsuleStep[side] * static_cast<float>(gaps), 0}, kCloseUpSeconds);
    });
    gameLog(sret("capsule move end kind %d / %s", side, rowText(m_ota[side])));
    Ready();
    push([this, side, onEnd = std::move(onEnd)] {
        // After the slide each node stands for its own slot again and must show the capsule that
        // has moved into it. onEnd comes after that, so it finds row and nodes in agreement.
        capsuleInit(side);
        onEnd();
    });
}

// n counts full slots from 1. With only slots 0 and 2 full, n = 2 gives slot 2 and n = 3 gives
// kNone; so does n = 0, since the count is raised before it is compared.
int Battle::leftSelect(int side, int n) const {
    for (int slot = 0, seen = 0; slot < kCapsules; ++slot) {
        if (!m_ota[side][slot].empty() && ++seen == n) return slot;
    }
    return kNone;
}

// The same count from the other end: with slots 0 and 2 full, n = 1 gives slot 2.
int Battle::rightSelect(int side, int n) const {
    for (int slot = kCapsules - 1, seen = 0; slot >= 0; --slot) {
        if (!m_ota[side][slot].empty() && ++seen == n) return slot;
    }
    return kNone;
}

// Marks up to count full slots that are not marked yet, drawing again after each miss. The number
// of draws therefore varies with the row and its marks, and they are made for m_script_side, which
// need not be the side being marked.
void Battle::randomSelect(int side, int count) {
    CapsuleFlags& marks = m_target[side].ota;
    const auto isFree = [&](int slot) { return !marks[slot] && !m_ota[side][slot].empty(); };
    const auto anyFree = [&] {
        for (int slot = 0; slot < kCapsules; ++slot) {
            if (isFree(slot)) return true;
        }
        return false;
    };
    for (int marked = 0; marked < count;) {
        const int slot = getRandomKind(m_script_side, 0, kCapsules - 1, SharedDraw::RandomTarget);
        if (isFree(slot)) {
            marks[slot] = true;
            ++marked;
        } else if (!anyFree()) {
            // Without this exit the loop would never end when count exceeds the free slots: with
            // two free and count 3, both get marked and the next miss stops here.
            return;
        }
    }
}

// A single empty slot in the row is enough.
bool Battle::isReverseShot(int side) const {
    return std::ranges::any_of(m_ota[side], &OtaData::empty);
}

bool Battle::isTypeSpecial(int type, int kind) {
    // Types 0, 1 and 2 form a ring in which each is special against the next: 0 against 1, 1
    // against 2, 2 against 0. Type 3 stands outside it.
    return type >= 0 && type <= 2 && kind == (type + 1) % 3;
}

void Battle::selectCapsuleNumber(int side, int slot) {
    const OtaData& capsule = m_ota[side][slot];
    if (capsule.empty() || capsule.noSelect != 0) return;
    // The hit is recorded at once and only the animation is queued, so getSelectCapsule can count
    // it without waiting.
    m_hit[side][slot] = true;
    push([this, side, slot] { capsuleNode(side, slot).selectHitCapsule(); });
}

// Each capsule adds its number to the damage, and the largest so far becomes the side's soul energy.
void Battle::getSelectCapsule(int side, bool attacking) {
    int order = 0;
    for (int owner : kSides) {
        for (int slot = 0; slot < kCapsules; ++slot) {
            const OtaData& capsule = m_ota[owner][slot];
            // The exchange comes first so that the mark is cleared even on an empty slot;
            // otherwise it would linger until the next collection.
            if (!std::exchange(m_hit[owner][slot], false) || capsule.empty()) continue;

            const int value = std::max(capsule.value, 0);
            const bool boosted = capsule.type == m_powerup[side];
            // Soul energy takes the plain number, while the damage below takes the boosted one.
            // The attacking flag changes neither; it only affects how the flight is shown.
            m_ene[side] = std::max(m_ene[side], value);
            m_damage[side] = saturatedSum(m_damage[side], boosted ? boostedValue(value) : value);
            // The totals are settled already, but the slot stays full until its flight lands.
            // order is captured by value, so each flight keeps its own place in the volley.
            push([=, this] { flyCapsule(owner, slot, side, attacking && boosted, order); });
            ++order;
        }
    }
    Ready();
    push([this] { Ready(); });
}

void Battle::flyCapsule(int owner, int slot, int side, bool boosted, int order) {
    // This runs from the queue, so the slot may have been emptied since the flight was planned.
    if (m_ota[owner][slot].empty()) return;
    Capsule& node = capsuleNode(owner, slot);
    const Vec2 from = node.getCenterPosition();
    const GameObject* actor = actorOf(side, m_use_card);
    const Vec2 target = actor ? menu().fromWorld(actor->toWorld(actor->getCenterPos())) : m_front_pos[side];

    node.selectShotCapsule(target, [=, this] {
        OtaData& capsule = m_ota[owner][slot];
        // Read before the next assignment wipes it, as the number shown depends on it.
        const int value = std::max(capsule.value, 0);
        const int shown = boosted ? boostedValue(value) : value;
        // A value of kNone is what makes the slot empty. The lock counters are not touched here; a
        // refill overwrites them along with the rest.
        capsule.value = capsule.type = kNone;

        BitmapText& number = numberAnime(from, sret("+%d", shown), capsuleTextStyle(shown), order);
        if (boosted) number.setColor(kBoostedColor);
        // Only the first capsule of a volley shakes the screen.
        if (order == 0) shakeScreen(0.2f, 4, true);
    });
}

void Battle::changeCapsuleNumber(int side, int slot, int value) {
    if (m_ota[side][slot].empty()) return;
    push([=, this] {
        OtaData& capsule = m_ota[side][slot];
        // Tested again because earlier queued steps may have emptied or locked the slot. noUp
        // blocks only a raise: under it 5 to 9 is refused, but 9 to 5 goes through.
        if (capsule.empty() || capsule.noChange > 0 || (capsule.noUp > 0 && capsule.value < value)) return;
        capsule.value = value;
        capsuleNode(side, slot).changeNumber(value);
    });
}

void Battle::changeCapsuleType(int side, int slot, int type) {
    if (m_ota[side][slot].empty()) return;
    push([=, this] {
        OtaData& capsule = m_ota[side][slot];
        // noUp has no say here, as a new type does not raise the number.
        if (capsule.empty() || capsule.noChange > 0) return;
        playSe(Se::CapsuleChange);
        capsule.type = type;
        capsuleNode(side, slot).changeType(type);
    });
}

void Battle::deleteCapsule(int side, int slot) {
    push([=, this] {
        if (m_ota[side][slot].noChange > 0) return;
        // Clears the locks too, unlike the landing in flyCapsule.
        m_ota[side][slot] = {};
        capsuleNode(side, slot).deleteCapsule();
    });
}

void Battle::deleteJumpCapsule(int side, int slot, int toSide, int toSlot) {
    push([=, this] {
        if (m_ota[side][slot].noChange > 0) return;
        m_ota[side][slot] = {};
        // The destination only guides the animation; this step writes nothing to the slot there.
        capsuleNode(side, slot).deleteJumpCapsule(toSide, toSlot);
    });
}

// No lock prevents an exchange: the locks travel with their capsules.
void Battle::exchangeCapsule(int sideA, int slotA, int sideB, int slotB) {
    push([=, this] {
        OtaData& a = m_ota[sideA][slotA];
        OtaData& b = m_ota[sideB][slotB];
        // Captures a and b by reference, so the second call prints them swapped.
        const auto log = [&] {
            gameLog(sret("exchangeCapsule src_kind %d src_value %d, dst_kind %d dst_value %d", sideA, a.value, sideB,
                         b.value));
        };
        log();
        // Once landed, each node returns to its own slot and shows what lies there now.
        capsuleNode(sideA, slotA).setExhange(slotB, sideB, [=, this] { redressCapsule(sideA, slotA); });
        capsuleNode(sideB, slotB).setExhange(slotA, sideA, [=, this] { redressCapsule(sideB, slotB); });
        std::swap(a, b);
        log();
    });
}

// counter picks which of the locks to extend. Negative turns shorten it, but never below zero: 2
// with -3 gives 0.
void Battle::lockCapsule(int side, int slot, int OtaData::*counter, int turns) {
    int& lock = m_ota[side][slot].*counter;
    lock = std::max(0, saturatedSum(lock, turns));
    capsuleNode(side, slot).setLockChanged();
}
