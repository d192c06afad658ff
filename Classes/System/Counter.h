// A number that counts towards its value beside the name of a training parameter. No screen shows one at present.
#pragma once

#include "System/EngineNames.h"

class Counter : public Layer {
public:
    void Setting(int status);
    void update(float seconds) override;

    void setCounter(int value) { m_target = value; }
    void forceCounter(int value) { m_target = m_shown = value; }
    bool isCounting() const { return m_shown != m_target; }

private:
    int m_status = 0;
    int m_target = 0;
    int m_shown = 0;
};
