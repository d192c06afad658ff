// The options: a switch for the music and one for the sound effects, both kept on the device.
#pragma once

#include "System/Popup.h"

class OptionPopup : public Popup {
public:
    /// As for any Popup.
    void Setting(NUM buttons, const std::string& title, const std::string& message, const std::string& text0,
                 const std::string& text1, TouchHandler handler0, TouchHandler handler1, const ColorList& colors = {});
    void update(float seconds) override;

protected:
    std::string getCsdName() const override { return "OptionPopup.csb"; }
};

/// An options page with nothing on it. No screen opens it.
class Option : public Layer {
public:
    void Setting() { update(0); }
};
