#pragma once

namespace peel {

class GameController;

/// Nudges a player who has stopped: the hint button pulses, and in the first book a hand shows how.
// Not yet built: every operation here gives the neutral answer.
class IdleHints {
 public:
  explicit IdleHints(GameController& /*level*/) {}

  /// Sets the timers to their full lengths.
  void RestartTimers() {}
  /// Runs every frame.
  void UpdateIdle() {}
  /// Restarts the timers, and stops the pulse and the hand.
  void ResetIdle() {}

  /// Set by pauses and tutorials.
  bool isPauseHandGestureAndPowerUpRedirect = false;
};

}  // namespace peel
