// What is open at this moment. Dates and weekdays follow the device's calendar, opening hours follow Japan time.
#pragma once

#include <vector>

/// The stage types inside their date windows, in no particular order.
std::vector<int> openStageTypes();

/// Whether the stage's date window, opening hours, days of the month and weekdays all admit the present.
bool isEventCheck(int stage);
/// The open event stages of a type, newest first.
std::vector<int> openEventStages(int stageType);
