/*
 * Moves a time value by each frame's delta and raises signals as it starts, pauses, ticks and
 * stops. The mode decides both ends: a duration of 3 runs from 3 to 0, or from 0 to 3 when
 * counting up.
 */
#include "core/interaction/timer.h"

#include "engine/base/clock.h"

namespace peel {

void Timer::Initialize() {
  isRunning = false;
  isPaused = false;
  currentTime = CountsUp() ? 0 : duration;
  onInitialized.Raise(currentTime);
}

void Timer::StartTick() {
  isRunning = true;
  isStarted = true;
  isPaused = false;
  onStarted.Raise();
}

void Timer::PauseTick() {
  if (!isStarted) return;
  isPaused = true;
  onPaused.Raise();
}

void Timer::ResumeTick() {
  if (!isStarted) return;
  isPaused = false;
  onResumed.Raise();
}

void Timer::RestartTick() {
  if (!isStarted) return;
  currentTime = CountsUp() ? 0 : duration;
  isPaused = false;
  isRunning = true;
  onRestarted.Raise();
}

void Timer::StopTick() {
  if (!isStarted) return;
  currentTime = CountsUp() ? duration : 0;
  isPaused = false;
  isRunning = false;
  onStopped.Raise();
}

void Timer::Update() {
  if (!isRunning || isPaused) return;
  const float elapsed = Clock::Get().DeltaTime();
  currentTime += CountsUp() ? elapsed : -elapsed;
  onTicked.Raise(currentTime);
  // Tested after the listeners have run, so one that restarts a timer of positive duration from
  // `onTicked` keeps it from stopping.
  if (IsEnded()) StopTick();
}

}  // namespace peel
