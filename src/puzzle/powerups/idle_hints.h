#pragma once

namespace peel {

class GameController;

/// Nudges a player who has stopped: the hint button pulses, and in the first book a hand shows how.
class IdleHints {
 public:
  explicit IdleHints(GameController& level) : level(level) {}

  /// Sets the timers to their full lengths.
  void RestartTimers();
  /// Runs every frame.
  void UpdateIdle();
  /// Restarts the timers, and stops the pulse and the hand.
  void ResetIdle();
  /// The hand that asked for a hint has been obeyed.
  void OnHintUsed();

  /// Set by pauses and tutorials.
  bool isPauseHandGestureAndPowerUpRedirect = false;

 private:
  enum class Gesture { None, PlaceSticker, TapButtonHint };

  /// Goes off every `period` seconds of those that it is given.
  struct Countdown {
    float period;
    float left = period;

    void Restart() { left = period; }
    bool Tick();
  };

  Gesture WantedGesture() const;

  GameController& level;
  Countdown idleTimer{7};
  Countdown handGesturePlaceStickerIdleTimer{5};
  Countdown handGestureTapButtonHintTimer{10};
  Gesture gesture = Gesture::None;
};

}  // namespace peel
