#pragma once

namespace peel {

/// Gives a short haptic tap, but not so often that the taps blur together.
class HapticManager {
 public:
  /// True when a tap was given. `power` must be above 0; it does not change the strength.
  bool Execute(float power);

 private:
  double lastTaptic = 0;
};

}  // namespace peel
