// A present held for one player. The server sends none: the present box is master data.
#pragma once

#include <string>

#include "System/Reward.h"

struct UserPresentData {
    std::string objectId;
    Reward reward;
};
