/*
 * Ends waits by comparing the clock with a frame number or a time fixed when the wait was made.
 */
#include "engine/routine/waits.h"

#include "engine/base/clock.h"
#include "engine/routine/routine_run.h"

namespace peel {
namespace {

// Without it, rounding would make a wait of exactly fifteen frames take sixteen now and then.
constexpr double Tolerance = 1e-6;

}  // namespace

bool Wait::Suspend(RoutineRun& run, std::coroutine_handle<> waiter) {
  // A stopped routine suspends even on a wait that is over, and so ends there.
  if (!run.IsStopped() && IsOver()) return false;
  run.WaitFor(*this, waiter);
  return true;
}

WaitFrames::WaitFrames(int count) : lastFrame(Clock::Get().FrameCount() + count) {}

bool WaitFrames::IsOver() { return Clock::Get().FrameCount() >= lastFrame; }

// Made at time 2 for 0.5 seconds, it is over from 2.499999 on, but never within the same frame.
WaitSeconds::WaitSeconds(double seconds)
    : WaitFrames(1), endTime(Clock::Get().Time() + seconds - Tolerance) {}

bool WaitSeconds::IsOver() { return WaitFrames::IsOver() && Clock::Get().Time() >= endTime; }

WaitRealSeconds::WaitRealSeconds(double seconds)
    : WaitFrames(1), endTime(Clock::Get().RealTime() + seconds - Tolerance) {}

bool WaitRealSeconds::IsOver() {
  return WaitFrames::IsOver() && Clock::Get().RealTime() >= endTime;
}

}  // namespace peel
