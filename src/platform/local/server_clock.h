#pragma once

#include "engine/base/clock.h"
#include "engine/base/signal.h"

namespace peel {

/// The time on the far side of the network. It runs with the device's clock but does not follow
/// when the player resets that one.
class ServerClock {
 public:
  DateTime UtcNow() const { return Clock::Get().UtcNow() - Clock::Get().DeviceShift() + shift; }

  void Shift(TimeSpan span) {
    shift = shift + span;
    onShifted.Raise();
  }

  Signal<> onShifted;

 private:
  TimeSpan shift;
};

}  // namespace peel
