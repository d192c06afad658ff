// One soul capsule on screen. Its value lives in the battle record and is copied here; the node is made once for its
// slot and only hidden while the slot is empty. Positions are those of the battle's layout.
#pragma once

#include <string>

#include "Game/Battle/BattleData.h"
#include "System/EngineNames.h"

class Battle;

class Capsule : public Layer {
public:
    /// Call it once the capsule is in its row. It starts no motion.
    void Setting(int slot, const OtaData& data, int side);
    /// Takes the slot's record if that differs; an empty one hides the capsule.
    void changeSetting(const OtaData& data);
    /// The next Setting sounds the lock.
    void setLockChanged() { m_lockChanged = true; }
    void Change() {}

    const OtaData& getData() const { return m_data; }
    /// False during a motion or a move that the battle has to wait for.
    bool isReady() const { return !m_awaitsMotion && m_moves == 0; }
    Vec2 getCenterPosition() const { return position() + centerOffset(); }

    /// Both put it back into its row; the second also on its own place.
    void turnInit();
    void setDefaultPosition();

    void defaultAnime();
    void unselectCapsule() { defaultAnime(); }
    /// Marks it as one that the previewed card will take, or may take.
    void selectCapsule();
    void selectRandomCapsule() { selectCapsule(); }

    /// It appears in a slot that was empty.
    void reCapsule();
    void changeNumber(int value);
    void changeType(int type);
    void deleteCapsule();
    /// Both jump to another slot's place; the first is gone when it lands.
    void deleteJumpCapsule(int toSide, int toSlot);
    void setExhange(int toSlot, int toSide, Callback onEnd = {});
    void moveCapsule(Vec2 offset, float seconds, Callback onEnd = {});

    /// A card has taken it: it hovers, until it is shot at `target`. `onEnd` comes on arrival.
    void selectHitCapsule();
    void selectShotCapsule(Vec2 target, Callback onEnd);

    void update(float seconds) override;

private:
    /// A lifted capsule is drawn over both rows and the field.
    enum class Lift { No, Yes };

    /// Plays "soul_anim_<group>_<side>/soul_<motion>_<side>" on a new player.
    void setAnime(const char* group, const char* motion, int loops, Lift lift, Callback onEnd = {});
    /// The same once, and the capsule is not ready until it has ended or given way to another.
    void awaitAnime(const char* group, const char* motion, Lift lift, Callback onEnd = {});
    void awaitMove(engine::ActionRef move, Callback onEnd);
    void reCreateAnime();
    void startUIAnime(const std::string& name, bool loop, Callback onEnd = {});
    void attachCoin();
    void showCoin(Node& face);
    void checkPowerup(Node& face) const;
    void vanish();

    Node& layout() const { return *parent()->parent(); }
    Battle* battle() const;
    Node* coin() const;
    Vec2 placeOf(int side, int slot) const;
    Vec2 centerOffset() const;

    int m_side = -1;
    int m_slot = -1;
    OtaData m_data;
    bool m_awaitsMotion = false;
    int m_moves = 0;
    bool m_lockChanged = false;
    /// The number on the coin, which eases towards the value.
    int m_shown = 0;
};
