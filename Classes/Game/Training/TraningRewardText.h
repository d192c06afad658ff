// The text that lists what an outing or an event gives: its goods, one a line, then its parameter gains in yellow.
#pragma once

#include "System/EngineNames.h"
#include "System/MasterRow.h"

void showOutingRewards(Text& label, const Row& outing);
void showEventRewards(Text& label, const Row& event);
