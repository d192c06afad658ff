// The dialog that shows a reward with its picture and name.
#pragma once

#include "System/Popup.h"
#include "System/Reward.h"

class IncentivePopup : public Popup {
public:
    /// `suffix` follows the reward's name; the rest is as for any Popup.
    void Setting(const Reward& reward, NUM buttons, const std::string& suffix, const std::string& title,
                 const std::string& message, const std::string& text0, const std::string& text1, TouchHandler handler0,
                 TouchHandler handler1, const ColorList& colors = {});

protected:
    std::string getCsdName() const override { return "IncentivePopup.csb"; }
};
