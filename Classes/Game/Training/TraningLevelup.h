// The special-training level-up screen: it raises the levels of the character's own training menus.
#pragma once

#include "Game/Training/TraningUpgrade.h"
#include "System/Popup.h"

/// Asks to confirm the menu levels chosen.
class TraningLvupPopup : public Popup {
public:
    void Setting(const UserCharaData& chara, const std::vector<int>& levelsAfter, const ParamValues& paramsLeft,
                 TouchHandler confirm);

private:
    std::string getCsdName() const override { return "TraningLvupPopup.csb"; }
};

class TraningLevelup : public TraningUpgrade {
public:
    void Setting(const std::string& charaId) override;
    void update(float seconds) override;

private:
    /// Levels are stored from 0 and shown from 1.
    static constexpr int kTopLevel = 24;

    int storedLevel(const UserCharaData& chara, int slot) const override { return chara.getTraningLv(slot); }
    int topLevel(int) const override { return kTopLevel; }
    ParamValues getNextExp(int slot, int level) const override;
    std::string levelText(int, int level) const override { return sret("Lv.%d / %d", level + 1, kTopLevel + 1); }
    void decide() override;

    /// The row of "traning" in each slot.
    std::vector<int> m_menus;
    /// Each eases towards the slot's level with the chosen steps.
    std::vector<int> m_shownAfter;
};
