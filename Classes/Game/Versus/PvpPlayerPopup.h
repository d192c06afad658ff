// A former opponent's name and comment, and the way to ask for their friendship.
#pragma once

#include "Game/Records/UserFriendData.h"
#include "System/Popup.h"

class PvpPlayerPopup : public Popup {
public:
    void Setting(const UserFriendData& player, Callback onClose);

protected:
    std::string getCsdName() const override { return "PvpPlayerPopup.csb"; }
};
