/*
 * Advances game time and real time once a frame, and tells the date from the machine or from a
 * virtual start that moves with real time.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <ctime>

namespace peel {
namespace {

// After a stall the game carries on from about where it was, rather than leaping ahead.
constexpr double LongestGameStep = 1.0 / 3;

DateTime MachineNow() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + TimeSpan::FromTicks(duration_cast<Ticks>(sinceEpoch).count());
}

}  // namespace

void Clock::BeginFrame(double realSeconds) {
  // The cap comes before the scale: a stall of 2 seconds at scale 0.5 adds about 0.17 game
  // seconds, yet the full 2 to real time.
  const double gameSeconds = std::min(realSeconds, LongestGameStep) * timeScale;
  ++frameCount;
  time += gameSeconds;
  realTime += realSeconds;
  deltaTime = static_cast<float>(gameSeconds);
  realDeltaTime = static_cast<float>(realSeconds);
}

DateTime Clock::UtcNow() const {
  return (virtualStart ? virtualStart->AddSeconds(realTime) : MachineNow()) + deviceShift;
}

TimeSpan Clock::ZoneOffsetAt(DateTime utc) const {
  const std::time_t seconds = utc.UnixSeconds();
  std::tm local{};
  if (virtualStart) return virtualZone;
  // An instant that cannot be converted is treated as UTC.
  if (!localtime_r(&seconds, &local)) return {};
  return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace peel
