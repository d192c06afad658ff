// What one step of an upgrade costs in each training parameter. A cost too large for an int is the largest int.
#pragma once

#include "Game/Training/TraningResultData.h"

/// A step in a row of "traning_lvup" that stands at `level`.
ParamValues abilityStepCost(int abilityId, int level);

/// A step of the menu in that row of "traning", from its special-training level `level`.
ParamValues menuStepCost(int traningId, int level);
