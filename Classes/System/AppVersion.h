// The version that the game reports at login and that the master data must name.
#pragma once

inline constexpr const char* kAppVersion = "1.0.2";
