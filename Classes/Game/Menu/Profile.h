// The dialog with the player's name, id, level and comment, from which name and comment are changed.
#pragma once

#include "System/Popup.h"

class Profile : public Screen {
public:
    void Setting();
    void update(float seconds) override;
};

/// Shows the code that moves the account to another device.
class DataCodeCheck : public Popup {
protected:
    std::string getCsdName() const override { return "DataCodeCheck.csb"; }
};
