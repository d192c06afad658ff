// The dialog that lists the presents waiting for the player, and receives them ten at a time.
#pragma once

#include <vector>

#include "System/Screen.h"

class PresentBox : public Screen {
public:
    void Setting(Callback onClose);

private:
    void change();
    void receiveAll();

    /// Rows of "present_box", ascending.
    std::vector<int> m_listed;
    Callback m_onClose;
};
