#pragma once

#include <functional>

#include "core/framework/scene_singleton.h"

namespace peel {

/// The one way to make the device buzz. It stays still while the player has vibration switched off,
/// and while there is no controller.
class VibrationController : public SceneSingleton<VibrationController> {
 public:
  explicit VibrationController(std::function<bool()> isVibrationEnabled)
      : isVibrationEnabled(std::move(isVibrationEnabled)) {}

  /// A light tap.
  static void Haptic();
  static void HapticBigger();
  /// Half a second of plain vibration.
  static void Vibrate();

 private:
  static bool MayVibrate();

  std::function<bool()> isVibrationEnabled;
};

}  // namespace peel
