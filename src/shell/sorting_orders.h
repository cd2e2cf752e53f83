#pragma once

/// Where the shell's canvases lie: above everything that a feature draws, in this order.
namespace peel::sorting {

inline constexpr int OfflineWall = 9000;
inline constexpr int InputBlocker = 9100;
inline constexpr int LoadingPage = 9200;
inline constexpr int BusyOverlay = 9300;
inline constexpr int Fade = 9400;
inline constexpr int Splash = 9500;

}  // namespace peel::sorting
