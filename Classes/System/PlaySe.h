// The short way to a sound effect, for code that needs nothing else of the audio manager.
#pragma once

#include "System/Se.h"

void playSe(Se effect);
