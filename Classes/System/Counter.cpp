/*
 * Moves the shown number towards its target a little on each update.
 */
#include "System/Counter.h"

#include "System/Log.h"
#include "System/Screen.h"

void Counter::Setting(int status) {
    m_status = status;
    m_target = 0;
    setVisible(true);
    scheduleUpdate();
    add(loadLayout("Otauter.csb"), "main").at(sret("status_%d", status)).setVisible(true);
    update(0);
    gameLog("Counter::Setting");
}

void Counter::update(float) {
    // A gap of 10 closes in steps of 4, 3, 2 and 1. The extra 1 keeps small gaps moving and never
    // overshoots.
    if (const int gap = m_target - m_shown; gap != 0) m_shown += gap / 3 + (gap > 0 ? 1 : -1);
    at<Text>(sret("main/status_%d/num", m_status)).setString(to_string_int(m_shown));
}
