/*
 * Follows the device between portrait and landscape and raises onScreenOrientationChanged when the
 * side changes. Update compares the screen with the stored orientation, while a resume goes
 * through InitializeOrientation, which judges the device's shape again and raises the signal even
 * without a turn. The banner's width follows through the same signal.
 */
#include "shell/screen_orientation_controller.h"

#include "ads/ad_manager.h"

namespace peel {
namespace {

/// The least that a tablet's short side is of its long side.
constexpr float TabletRatio = 0.615f;

// Short side over long side, so turning the device does not alter the answer: 768 by 1024 gives
// 0.75, a tablet, and 1080 by 1920 gives 0.5625, a phone.
bool IsTabletShaped() {
  const Vec2 size = Screen::Get().Size();
  return std::min(size.x, size.y) / std::max(size.x, size.y) >= TabletRatio;
}

bool IsSideways(ScreenOrientation orientation) {
  return orientation == ScreenOrientation::LandscapeLeft ||
         orientation == ScreenOrientation::LandscapeRight;
}

}  // namespace

ScreenOrientation ScreenOrientationController::CurrentScreenOrientation() {
  return Instance() ? Instance()->currentScreenOrientation : Screen::Get().Orientation();
}

void ScreenOrientationController::SetCurrentScreenOrientation(ScreenOrientation orientation) {
  Instance()->currentScreenOrientation = orientation;
}

void ScreenOrientationController::InitializeOrientation(bool isResume) {
  ScreenOrientationController& controller = *Instance();
  controller.isTablet = IsTabletShaped();
  if (!controller.isTablet) Screen::Get().AllowRotations({.portrait = true, .landscape = false});
  controller.currentScreenOrientation = Screen::Get().Orientation();
  UpdateBannerWidth();
  if (isResume) controller.onScreenOrientationChanged.Raise();
}

void ScreenOrientationController::UpdateBannerWidth() {
  constexpr float PortraitWidth = 728;
  constexpr float OtherWidth = 320;
  if (!IsTablet()) return;
  const bool isPortrait = CurrentScreenOrientation() == ScreenOrientation::Portrait;
  AdManager::SetBannerWidth(isPortrait ? PortraitWidth : OtherWidth);
}

void ScreenOrientationController::LockCurrentOrientation() {
  const bool isSideways = IsSideways(CurrentScreenOrientation());
  Screen::Get().AllowRotations({.portrait = !isSideways, .landscape = isSideways});
}

void ScreenOrientationController::UnlockCurrentOrientation() {
  // Measures the shape instead of reading isTablet, which is still false when OnWake calls this.
  Screen::Get().AllowRotations({.portrait = true, .landscape = IsTabletShaped()});
}

void ScreenOrientationController::OnStart() {
  onScreenOrientationChanged.Connect(this, UpdateBannerWidth);
}

void ScreenOrientationController::OnApplicationPause(bool isPaused) {
  // Ignores an unpause that no pause came before.
  hasPaused |= isPaused;
  if (!isPaused && hasPaused) InitializeOrientation(true);
}

void ScreenOrientationController::Update() {
  const ScreenOrientation orientation = Screen::Get().Orientation();
  // A flip from LandscapeLeft to LandscapeRight stays on the same side, so it neither raises the
  // signal nor updates the stored value.
  if (IsSideways(orientation) == IsSideways(currentScreenOrientation)) return;
  currentScreenOrientation = orientation;
  onScreenOrientationChanged.Raise();
}

}  // namespace peel
