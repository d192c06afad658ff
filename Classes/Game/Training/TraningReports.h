// The parameters of the scripts that tell the server of progress in training.
#pragma once

#include "Game/Request.h"
#include "Game/Training/TraningResultData.h"

/// For "chara_update.js": the character's cards, and its levels with the gains added.
RequestJson charaUpdateRequest(const UserCharaData& chara, const TraningResultData& gains = {});
