#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/ambient.h"
#include "engine/base/date_time.h"

namespace peel {

/// The game's only source of time. Game time follows the time scale and stands still in a pause;
/// real time does not; the device clock tells the date.
class Clock : public Ambient<Clock> {
 public:
  /// With a `virtualStart` the device clock begins there, in a zone `virtualZone` ahead of UTC (UTC
  /// itself unless given; it keeps no summer time), and moves only with the frames. Without one it
  /// is the machine's, in the machine's zone.
  explicit Clock(std::optional<DateTime> virtualStart, TimeSpan virtualZone = {})
      : virtualStart(virtualStart), virtualZone(virtualZone) {}

  /// Begins a frame that comes `realSeconds` after the last one.
  void BeginFrame(double realSeconds);

  int64_t FrameCount() const { return frameCount; }

  /// The length of this frame and the time since launch, in game seconds.
  float DeltaTime() const { return deltaTime; }
  double Time() const { return time; }

  /// The same in real seconds.
  float RealDeltaTime() const { return realDeltaTime; }
  double RealTime() const { return realTime; }

  float TimeScale() const { return timeScale; }
  void SetTimeScale(float scale) { timeScale = std::max(0.0f, scale); }

  DateTime UtcNow() const;
  DateTime LocalNow() const { return ToLocal(UtcNow()); }
  DateTime ToLocal(DateTime utc) const { return utc + ZoneOffsetAt(utc); }
  DateTime ToUtc(DateTime local) const { return local - ZoneOffsetAt(local - ZoneOffsetAt(local)); }

  /// Puts the device clock forward or back, as a player can in the phone's settings.
  void ShiftDeviceClock(TimeSpan shift) { deviceShift = deviceShift + shift; }
  TimeSpan DeviceShift() const { return deviceShift; }

 private:
  TimeSpan ZoneOffsetAt(DateTime utc) const;

  std::optional<DateTime> virtualStart;
  TimeSpan virtualZone;
  TimeSpan deviceShift;
  int64_t frameCount = 0;
  double time = 0;
  double realTime = 0;
  float deltaTime = 0;
  float realDeltaTime = 0;
  float timeScale = 1;
};

}  // namespace peel
