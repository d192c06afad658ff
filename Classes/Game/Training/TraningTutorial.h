// The guide's part in the training screen: which highlight and which story each moment of her course brings.
#pragma once

#include "Game/Training/TraningParam.h"

struct UserCharaData;

/// The screen has opened for this character.
void traningTutorialOpened(const UserCharaData& chara);
void traningTutorialModeEntered(TraningMode mode);
/// The server has taken the levels that the course had the player buy.
void traningTutorialLevelsSaved();
