#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace peel {

/// Counts game time down to 0 or up to its duration, and then stops.
class Timer : public Component {
 public:
  enum class CountMode { CountDown = 0, CountUp = 1 };

  explicit Timer(float duration = 1, CountMode mode = CountMode::CountDown)
      : duration(duration), mode(mode) {}

  float Duration() const { return duration; }
  void SetDuration(float seconds) { duration = seconds; }
  CountMode Mode() const { return mode; }
  void SetMode(CountMode newMode) { mode = newMode; }

  float CurrentTime() const { return currentTime; }
  /// Whether it was ever started. Pausing, resuming, restarting and stopping do nothing before.
  bool IsStarted() const { return isStarted; }
  bool IsPaused() const { return isPaused; }
  bool IsRunning() const { return isRunning; }
  void SetRunning(bool running) { isRunning = running; }
  bool IsEnded() const { return CountsUp() ? currentTime >= duration : currentTime <= 0; }

  /// Goes to the start value and waits there.
  void Initialize();
  /// Counts on from the current time.
  void StartTick();
  void PauseTick();
  void ResumeTick();
  /// Counts again from the start value.
  void RestartTick();
  /// Goes to the end value and waits there.
  void StopTick();

  Signal<> onStarted, onRestarted, onPaused, onResumed, onStopped;
  /// With the current time. The last tick reports a time just past the end.
  Signal<float> onInitialized, onTicked;

 private:
  void Update() override;
  bool CountsUp() const { return mode == CountMode::CountUp; }

  float duration;
  CountMode mode;
  float currentTime = 0;
  bool isStarted = false;
  bool isPaused = false;
  bool isRunning = false;
};

}  // namespace peel
