#pragma once

#include <coroutine>
#include <optional>

#include "engine/base/object.h"
#include "engine/routine/task.h"

namespace peel {

class Wait;

/// One started routine: its stack of nested tasks and what the innermost is waiting for.
class RoutineRun final : public Object {
 public:
  RoutineRun(ObjectId owner, Routine routine);

  ObjectId Owner() const { return owner; }
  bool IsStopped() const { return !Id().IsAlive() || !owner.IsAlive(); }
  /// Stopped, and no longer on the call stack.
  bool CanBeFreed() const { return IsStopped() && !isExecuting; }
  bool IsWaitingForEndOfFrame() const;

  /// Carries on to the next wait, provided that the current one is over.
  void Advance();

  /// Stopped from inside, the routine still runs on to its next wait, and ends there.
  void Stop() { Retire(); }

  void WaitFor(Wait& newWait, std::coroutine_handle<> waiter);

 private:
  ObjectId owner;
  Routine routine;
  std::coroutine_handle<> innermost;
  Wait* wait = nullptr;  // Lives in the innermost task's frame.
  bool isExecuting = false;
};

}  // namespace peel
