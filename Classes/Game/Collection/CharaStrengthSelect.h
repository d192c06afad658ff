// The choice of a character to train, which is the first screen of the training mode.
#pragma once

#include "Game/Collection/CharaList.h"

class CharaStrengthSelect : public CharaList {
public:
    void Setting() override;
};
