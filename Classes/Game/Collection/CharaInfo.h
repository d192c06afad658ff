// What the two detail pages of a character share: its figure, name and description under a header of their own.
// The header's title is the name that the opener gave the page.
#pragma once

#include "System/Screen.h"

class CharaInfo : public Screen {
public:
    void update(float seconds) override;

    /// What "return_button" does when it is released.
    void setReturnEvent(Callback action);

protected:
    void Setting();
    void main_setting(int masterId);
};
