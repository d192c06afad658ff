// The first screen: the opening animation, the tap that logs in, and the button that discards the downloaded assets.
#pragma once

#include "System/Screen.h"

class Title : public Screen {
public:
    void Setting();
    void update(float seconds) override;

private:
    void start();

    bool m_animationDone = false;
    bool m_ready = false;
    bool m_promptShown = false;
};
