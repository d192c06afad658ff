// An animated character: it plays the motions of its master character's pack, and keeps the idle-behaviour state
// that its subclasses act on.
#pragma once

#include <string>

#include "Game/Actors/GameObject.h"

/// A player of the character's pack, for showing it where it need not act.
anim::Player& createCharaFigure(int masterId);

class Chara : public GameObject {
public:
    static constexpr int kNoAi = -1;

    /// Starts it running on the spot, and remembers where its parent stands.
    void Setting(int masterId, bool flip, int index) override;

    /// Plays "chara_anim/<name>" on a new player. 0 loops is endless.
    void setAnime(const std::string& name, int loops = anim::kEndless, Callback onEnd = {});

    Vec2 getCenterPos() const override;
    void setDefaultPosition() override;
    void setFrontPosition(int cardId, Vec2 position) override;
    void reset() override;
    void behavior(int cardId, UserDataCallback onUserData) override;

    /// Both move the actor within its parent and then call changeAi; only the first turns and runs.
    void run(Vec2 target, float seconds);
    using Node::run;
    void at_jump(Vec2 target, float seconds);

    int getAi() const { return m_aiState; }
    void setAi(int state) { m_aiState = state; }
    int getNextAi() const { return m_nextAiState; }
    void setNextAi(int state);
    void setAiDefault();
    /// Stops what the actor is doing and enters the next state.
    virtual void changeAi();

    /// A random row of "comment" for this character's type in that space, or -1.
    int choiceComment(int space) const;

protected:
    anim::Player& player() const { return at<anim::Player>("player"); }
    anim::Player& reCreateAnime();

    int m_aiState = kNoAi;
    int m_nextAiState = kNoAi;
    Vec2 m_defaultPosition;
};
