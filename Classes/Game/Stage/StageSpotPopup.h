// The last question before a stage battle: the enemy team, what it may drop, and the terms of the fight.
#pragma once

#include "Game/Stage/StageData.h"
#include "System/MasterRow.h"
#include "System/Popup.h"

class StageSpotPopup : public Popup {
public:
    void Setting(const StageData& data, const std::string& title, const DialogButton& start);

protected:
    std::string getCsdName() const override { return "StageSpot.csb"; }

private:
    void showDrops(const std::vector<int>& goods, const std::vector<int>& charas);
    void showTerms(const Row& team);
};
