// The figure of the character in training: it idles, shows its attack when a room animation asks for it, and now and
// then has something to say.
#pragma once

#include "Game/Actors/Chara.h"

class TraningChara : public Chara {
public:
    void Setting(int masterId, bool flip, int index) override;

    /// Plays the motion of its first attacking card at double speed, then idles again.
    void attack();
    /// Says a line of "comment" from that space, four times in ten.
    void traning_comment(int space, float seconds);
    /// Loops a motion, with the character's own sounds.
    void perform(const std::string& motion);
};

/// Stands the character's figure on `place`, as its child "player".
TraningChara& addTraningChara(Node& place, int masterId);
