// How a dialog appears, on whichever layer holds it.
#pragma once

#include "System/EngineNames.h"

/// Adds `dialog` to `layer`. It fades in, or else bounces in with a sound. `gray` dims and blocks what lies behind.
void popIn(Node& layer, Node& dialog, bool fade, bool gray);
