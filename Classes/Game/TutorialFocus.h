// The highlights of the tutorial's overlay that several screens show, by the numbers that its layout gives them.
#pragma once

namespace focus {

/// Dims everything, with no hole.
inline constexpr int kWholeScreen = 7;
/// The header's level, name and experience.
inline constexpr int kHeaderPlayer = 18;
/// The header's coins and stones.
inline constexpr int kHeaderPurse = 19;
/// The footer's buttons, by what they lead to.
inline constexpr int kFooterDraw = 12;
inline constexpr int kFooterStages = 13;
inline constexpr int kFooterCollection = 14;
inline constexpr int kFooterTraning = 15;
inline constexpr int kFooterMenu = 16;
/// The draw screen's button.
inline constexpr int kDrawButton = 21;

}  // namespace focus
