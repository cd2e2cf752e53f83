/*
 * Passes a tap on to the platform when the power is positive and at least 0.05 seconds have passed
 * since the last one.
 */
#include "shell/hub/haptic_manager.h"

#include "engine/base/clock.h"
#include "platform/haptics.h"

namespace peel {

bool HapticManager::Execute(float power) {
  constexpr double LeastSecondsBetweenTaps = 0.05;
  const double now = Clock::Get().RealTime();
  if (power <= 0 || now - lastTaptic < LeastSecondsBetweenTaps) return false;
  // Refused calls leave the time alone, so a rapid stream still taps at intervals.
  lastTaptic = now;
  return Haptics::Get().KeyTap();
}

}  // namespace peel
