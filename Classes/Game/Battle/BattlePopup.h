// The menu of a battle: its win condition, the switches for automatic play and double speed, and surrender.
#pragma once

#include <string>

#include "System/Popup.h"

/// The two switches in the local store. They carry over to later battles.
inline const std::string kAutoBattleKey = "auto_battle";
inline const std::string kDoubleSpeedKey = "baisoku_battle";

class Battle;

class BattlePopup : public Popup {
public:
    /// Opens the menu over that battle.
    static BattlePopup& open(Battle& battle);

    /// `onSurrender` is called once the player has confirmed it.
    void Setting(bool showAuto, Callback autoChanged, const std::string& condition, Callback onSurrender);
    void update(float seconds) override;

protected:
    std::string getCsdName() const override { return "BattlePopup.csb"; }

private:
    void confirmSurrender(const Callback& onSurrender);
};
