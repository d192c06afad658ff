// Shaking the whole screen, as a hit or a story's jolt does.
#pragma once

/// Shakes the root layout for `seconds`, by up to `strength` points each way. A shake that may not overlap is left
/// out while the root runs another action.
void shakeScreen(float seconds, float strength, bool overlapping);
