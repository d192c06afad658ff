// The stage of the training screen: its picture, the character on it, and the animations that it plays. An animation
// directs the character and the sound through its event frames, such as "an_run00" or "se_24".
#pragma once

#include <string>

#include "System/EngineNames.h"

class TraningChara;

/// What the stage is to show.
struct RoomScene {
    /// The row of "traning", and the level band of its special-training level.
    int traningId = 0;
    int band = 0;
    std::string icon;
    /// The row of "traning_out", for the return from an outing.
    int outId = -1;
};

class TraningRoom {
public:
    /// Stands the character in `room`, at home.
    void attach(Node& room, int masterId);
    TraningChara& chara() const;

    /// Sets the scene up and leaves it standing.
    void prepare(const RoomScene& scene);
    /// A menu's animation loops, and calls `onEnd` after every pass; any other step's plays once.
    void play(const RoomScene& scene, Callback onEnd);
    void stop() { m_room->stopAllActions(); }

    void checkHome();
    void bgInit(const RoomScene& scene);
    /// Clears the stage of all that an animation has left on it, but for its picture.
    void charaPosReset();

    /// Fades the stage out, calls `whileDark`, fades it in again and calls `onEnd`.
    void fadeThrough(Callback whileDark, Callback onEnd);

private:
    void dress(const RoomScene& scene);
    void onFrameEvent(const std::string& event);

    Ref<Node> m_room;
    Vec2 m_homePosition;
};
