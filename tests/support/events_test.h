#pragma once

#include "engine/base/clock.h"
#include "events/timed_event.h"
#include "support/game_test.h"

namespace peel {

/// The booted game on 1 June 2026, with clocks that a test can set.
class EventsTest : public GameTest {
 protected:
  void SetUp() override { Boot(); }

  void SetServerDate(DateTime time) {
    services->GetServerClock().Shift(time - TimedEvent::ServerDate());
  }
  static void SetDeviceDate(DateTime time) {
    Clock::Get().ShiftDeviceClock(time - Clock::Get().UtcNow());
  }
};

}  // namespace peel
