// The ability-up screen: the first row of "traning_lvup" raises the character's level, the others its attack and HP.
#pragma once

#include "Game/Training/TraningUpgrade.h"
#include "System/Popup.h"

/// A character's level, attack and HP.
struct Strength {
    int level = 0;
    int atk = 0;
    int hp = 0;
};

/// Asks to confirm the abilities chosen.
class TraningPopup : public Popup {
public:
    void Setting(int masterId, Strength before, Strength after, TouchHandler confirm);

private:
    std::string getCsdName() const override { return "TraningPopup.csb"; }
};

class TraningSkillup : public TraningUpgrade {
public:
    void Setting(const std::string& charaId) override;
    void update(float seconds) override;

private:
    int storedLevel(const UserCharaData& chara, int row) const override { return chara.abilityLevels[row]; }
    int topLevel(int row) const override;
    ParamValues getNextExp(int row, int level) const override;
    std::string levelText(int row, int level) const override;
    void decide() override;

    Strength strengthNow() const;
    /// With the chosen steps.
    Strength strengthAfter() const;

    bool m_inTutorial = false;
    /// Eases towards strengthAfter.
    Strength m_shownAfter;
};
