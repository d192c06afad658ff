// The dialog with the player's name, id, level and comment, from which name and comment are changed.
#pragma once

#include "System/Popup.h"

class Profile : public Screen {
public:
    void Setting();
    /// Follows the name and comment as they are changed.
    void update(float seconds) override;

private:
    Ref<Text> m_name;
    Ref<Text> m_id;
    Ref<Text> m_comment;
    Ref<Text> m_level;
};

/// Shows the code that moves the account to another device.
class DataCodeCheck : public Popup {
protected:
    std::string getCsdName() const override { return "DataCodeCheck.csb"; }
};
