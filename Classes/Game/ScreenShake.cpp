/*
 * Lets an overlapping shake start beside the root's running actions; otherwise it needs an idle
 * root.
 */
#include "Game/ScreenShake.h"

#include "Game/ScreenStack.h"
#include "System/Effects.h"

void shakeScreen(float seconds, float strength, bool overlapping) {
    Node& root = screens().root();
    if (overlapping || !root.hasActions()) root.run(Shake::create(seconds, strength));
}
