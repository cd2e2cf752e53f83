#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/screen.h"
#include "engine/base/signal.h"

namespace peel {

/// Keeps phones upright, lets tablets turn, and tells the game when they do.
class ScreenOrientationController : public SceneSingleton<ScreenOrientationController> {
 public:
  static bool IsTablet() { return Instance() && Instance()->isTablet; }
  static bool IsLandscape() { return !Screen::Get().IsPortrait(); }

  /// The last orientation that the game has reacted to.
  static ScreenOrientation CurrentScreenOrientation();
  static void SetCurrentScreenOrientation(ScreenOrientation orientation);

  /// Decides afresh whether this is a tablet. On a resume, the screens lay themselves out again.
  static void InitializeOrientation(bool isResume);
  static void UpdateBannerWidth();

  /// Stops the device from turning between portrait and landscape, and lets it again.
  static void LockCurrentOrientation();
  static void UnlockCurrentOrientation();

  /// Raised on a change between portrait and landscape.
  Signal<> onScreenOrientationChanged;

 protected:
  void OnWake() override { UnlockCurrentOrientation(); }
  void OnStart() override;
  void OnApplicationPause(bool isPaused) override;

 private:
  void Update() override;

  ScreenOrientation currentScreenOrientation = ScreenOrientation::Portrait;
  bool isTablet = false;
  bool hasPaused = false;
};

}  // namespace peel
