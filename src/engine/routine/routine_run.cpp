/*
 * Drives one routine's chain of nested tasks from wait to wait, resuming only the innermost, which
 * hands control to its caller when it ends.
 */
#include "engine/routine/routine_run.h"

#include "engine/base/faults.h"
#include "engine/base/type_name.h"
#include "engine/routine/waits.h"

namespace peel {

std::coroutine_handle<> detail::TaskPromiseBase::ContinueWith(
    std::coroutine_handle<> next) const noexcept {
  // An exception still unwinds a stopped routine, so that it gets reported.
  const bool goesOn = next && (exception || !run->IsStopped());
  // The no-op handle gives control back to the resume call in Advance.
  return goesOn ? next : std::noop_coroutine();
}

RoutineRun::RoutineRun(ObjectId owner, Routine started)
    : owner(owner), routine(std::move(started)), innermost(routine.handle) {
  routine.handle.promise().run = this;
}

bool RoutineRun::IsWaitingForEndOfFrame() const { return wait && wait->IsForEndOfFrame(); }

void RoutineRun::Advance() {
  if (IsStopped() || isExecuting) return;
  isExecuting = true;
  const Object& ownerObject = *owner.Find();
  // Taken before resuming, since the routine may destroy its owner.
  const std::type_info& ownerType = typeid(ownerObject);
  try {
    // Asking IsOver can run a condition that stops this very routine, hence the second check.
    if (!wait || (wait->IsOver() && !IsStopped())) {
      // The wait object is gone once the routine moves on, so the pointer must not outlast it.
      wait = nullptr;
      innermost.resume();
    }
    if (routine.handle.done()) {
      Stop();
      routine.await_resume();
    }
  } catch (...) {
    Stop();
    Faults::ReportCurrent("a routine of " + TypeName(ownerType));
  }
  isExecuting = false;
}

void RoutineRun::WaitFor(Wait& newWait, std::coroutine_handle<> waiter) {
  wait = &newWait;
  innermost = waiter;
}

}  // namespace peel
