// A new player's first battle: the hero alone with three cards. It stops at chosen moments for the guide to explain
// the screen, until the player has used a card, discarded one and seen the opponent's turn. No server takes part.
#pragma once

#include <vector>

#include "Game/Battle/EnemyBattle.h"
#include "Game/Battle/Result.h"
#include "Game/TutorialTour.h"

class TutorialBattle : public EnemyBattle {
public:
    void Setting();
    int getCoin() const { return 0; }

    void cardDeleteDecide(int side) override;
    void update(float seconds) override;

private:
    void gameDataCreate() override;
    void stockCardDataCreate(int side) override;
    void changeMode(BattleMode mode) override;
    void ResultMain() override;

    void cardButtonSetting() override;
    void checkPushFlick(int slot, Widget& button, const Touch& touch) override;
    void flickToUse(int slot) override;
    void flickToDiscard(int slot) override;
    std::string discardRefusal() const override { return "カードを破棄するには\n行動力が20必要です。"; }

    void beginPlayerHand();
    /// Tells one story with the screen held, and then enters the mode at the next sub-step.
    void explainBefore(BattleMode mode, int story);
    void tour(std::vector<TourStop> stops, Callback onEnd);
    void focus(int highlight);
    void unfocus(int highlight);
};

class TutorialResult : public Result {
private:
    void endResult() override;
};
