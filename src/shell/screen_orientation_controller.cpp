#include "shell/screen_orientation_controller.h"

namespace peel {
namespace {

/// The least that a tablet's short side is of its long side.
constexpr float TabletRatio = 0.615f;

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
  // Not yet built: on a tablet, AdManager's banner width is 728 in portrait and else 320.
}

void ScreenOrientationController::LockCurrentOrientation() {
  const bool isSideways = IsSideways(CurrentScreenOrientation());
  Screen::Get().AllowRotations({.portrait = !isSideways, .landscape = isSideways});
}

void ScreenOrientationController::UnlockCurrentOrientation() {
  Screen::Get().AllowRotations({.portrait = true, .landscape = IsTabletShaped()});
}

void ScreenOrientationController::OnStart() {
  onScreenOrientationChanged.Connect(this, UpdateBannerWidth);
}

void ScreenOrientationController::OnApplicationPause(bool isPaused) {
  hasPaused |= isPaused;
  if (!isPaused && hasPaused) InitializeOrientation(true);
}

void ScreenOrientationController::Update() {
  const ScreenOrientation orientation = Screen::Get().Orientation();
  if (IsSideways(orientation) == IsSideways(currentScreenOrientation)) return;
  currentScreenOrientation = orientation;
  onScreenOrientationChanged.Raise();
}

}  // namespace peel
