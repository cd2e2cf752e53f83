#pragma once

#include <functional>

#include "engine/routine/waits.h"

namespace peel {

/// Waits that many seconds of game time, or less once `condition` holds: for a routine that
/// refreshes now and then but must answer a change in the frame it comes. Like every wait on time
/// it lasts at least a frame, so that a loop around it never spins within one.
class WaitSecondsOrUntil final : public Wait {
 public:
  WaitSecondsOrUntil(double seconds, std::function<bool()> condition)
      : seconds(seconds), condition(std::move(condition)) {}
  bool IsOver() override { return frame.IsOver() && (seconds.IsOver() || condition()); }

 private:
  WaitFrames frame{1};
  WaitSeconds seconds;
  std::function<bool()> condition;
};

}  // namespace peel
