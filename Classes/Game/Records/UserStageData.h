// One enemy of a spot that the player has beaten, as the server sends it.
#pragma once

#include "master/Records.h"

using UserStageData = master::ClearedStage;
