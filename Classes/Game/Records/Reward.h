// How the server is asked to grant a reward.
#pragma once

#include "System/Reward.h"

class RequestJson;

/// The parameters with which "insentive_add.js" grants the reward.
RequestJson incentiveRequest(const Reward& reward);
