/*
 * Keeps started routines in order and resumes them in two kinds of pass, one for waits on the end
 * of the frame and one for the rest. Stopping only marks a routine. Its frame is destroyed in a
 * later sweep, once no pass is under way and it has left the call stack.
 */
#include "engine/routine/routines.h"

#include <algorithm>

#include "engine/routine/routine_run.h"

namespace peel {

bool RoutineHandle::IsRunning() const {
  const auto* running = static_cast<const RoutineRun*>(run.Find());
  return running && !running->IsStopped();
}

void RoutineHandle::Stop() const {
  if (auto* running = static_cast<RoutineRun*>(run.Find())) running->Stop();
}

Routines::Routines() = default;

Routines::~Routines() {
  for (const auto& run : runs) run->Stop();
  FreeStopped();
}

RoutineHandle Routines::Start(const Object& owner, Routine routine) {
  RoutineRun& run =
      *runs.emplace_back(std::make_unique<RoutineRun>(owner.Id(), std::move(routine)));
  // This may start further routines and grow the list; the reference holds because each run has
  // its own allocation.
  run.Advance();
  return RoutineHandle(run.Id());
}

void Routines::StopAllOf(const Object& owner) {
  for (const auto& run : runs) {
    if (run->Owner() == owner.Id()) run->Stop();
  }
}

int Routines::Count() const {
  return static_cast<int>(
      std::count_if(runs.begin(), runs.end(), [](const auto& run) { return !run->IsStopped(); }));
}

void Routines::Advance(bool isEndOfFrame) {
  isAdvancing = true;
  // Those started meanwhile have already run to their first wait.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    RoutineRun& run = *runs[i];
    if (!run.IsStopped() && run.IsWaitingForEndOfFrame() == isEndOfFrame) run.Advance();
  }
  isAdvancing = false;
  FreeStopped();
}

void Routines::FreeStopped() {
  // Erasing during a pass would shift the list under its index and the count it took at the start.
  if (isAdvancing) return;
  for (size_t i = 0; i < runs.size();) {
    if (!runs[i]->CanBeFreed()) {
      ++i;
      continue;
    }
    // Out of the list first: a local's destructor may start or stop other routines.
    const std::unique_ptr<RoutineRun> stopped = std::move(runs[i]);
    runs.erase(runs.begin() + static_cast<ptrdiff_t>(i));
  }
}

}  // namespace peel
