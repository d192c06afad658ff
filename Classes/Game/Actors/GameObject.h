// The base of every figure that acts on screen: who it is, which way it faces, whether it is busy, and its balloon.
#pragma once

#include <string>

#include "System/EngineNames.h"
#include "anim/Player.h"

class GameObject : public Layer {
public:
    /// Where on the battle field an actor stands.
    enum class Depth { Back, Home, Front };
    /// Hears each user-data key of a card's motion.
    using UserDataCallback = anim::Player::UserDataCallback;

    /// Call it once the actor has its parent. `flip` faces it left; `index` is its place in the team.
    virtual void Setting(int masterId, bool flip, int index);

    int getMasterId() const { return m_masterId; }
    int getIndex() const { return m_index; }
    /// False during a jump or a card's motion; the battle waits for it.
    bool isReady() const { return m_ready; }

    /// Says `text` for that long, in place of what it was saying.
    virtual void ballon(const std::string& text, float seconds);
    /// Shows a picture for one second, or for good if `seconds` is 0. Later balloons leave it alone.
    virtual void ballonIcon(const std::string& icon, float seconds);
    virtual void ballonDelete();

    /// The middle of the figure, above its feet.
    virtual Vec2 getCenterPos() const = 0;
    /// Jumps back to its place.
    virtual void setDefaultPosition() = 0;
    /// Jumps to `position` and announces the card.
    virtual void setFrontPosition(int cardId, Vec2 position) = 0;
    /// Goes back to idling.
    virtual void reset() = 0;
    /// Plays the card's motion.
    virtual void behavior(int cardId, UserDataCallback onUserData) = 0;

    /// Only leaves a trace in the log: the layouts decide who stands in front.
    void setLayerCharaPosition(Depth depth);

protected:
    int m_masterId = 0;
    int m_index = 0;
    bool m_flip = false;
    bool m_ready = true;

private:
    Node& addBalloon();
};
