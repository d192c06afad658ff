// Announces the spot that a win has opened on the map.
#pragma once

#include "System/Screen.h"

class NewSpot : public Screen {
public:
    void Setting(int spotId);
};
