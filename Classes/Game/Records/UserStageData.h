// One enemy of a spot that the player has beaten.
#pragma once

#include <string>

struct UserStageData {
    std::string objectId;
    int stage = 0;
    int spot = 0;
    int enemy = 0;
};
