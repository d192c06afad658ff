// An enemy team as the sortie screen and its confirmation show it.
#pragma once

#include "System/EngineNames.h"

/// Fills a "PopupDeckLine.csb" with the team's name and faces, and marks it as beaten or as the next to beat.
void showEnemyRow(Node& line, int spotEnemy, bool cleared);
