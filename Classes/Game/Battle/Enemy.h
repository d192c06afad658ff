// An opponent that has no animated character: a picture that hops about, and whose cards hit at once.
#pragma once

#include "Game/Actors/GameObject.h"

class Enemy : public GameObject {
public:
    /// `masterId` is a row of "enemy". It remembers where its parent stands.
    void Setting(int masterId, bool flip, int index) override;

    Vec2 getCenterPos() const override;
    void setDefaultPosition() override;
    void setFrontPosition(int cardId, Vec2 position) override;
    void reset() override {}
    /// Calls back once before it returns, with no player and the integer 1.
    void behavior(int cardId, UserDataCallback onUserData) override;

private:
    void hopTo(Vec2 position, float seconds, Callback onLanding);

    Vec2 m_home;
};
