/*
 * Collects work under a mutex and runs it when RunDue is called, where an exception in one piece
 * does not stop the others.
 */
#include "engine/base/dispatcher.h"

#include "engine/base/clock.h"
#include "engine/base/faults.h"

namespace peel {

void Dispatcher::Post(Work work) {
  const std::lock_guard lock(mutex);
  // Due time 0 needs no look at the clock, which belongs to the main thread.
  waiting.push_back({0, std::move(work)});
}

void Dispatcher::PostAfter(double realSeconds, Work work) {
  const std::lock_guard lock(mutex);
  waiting.push_back({Clock::Get().RealTime() + realSeconds, std::move(work)});
}

void Dispatcher::RunDue() {
  const auto isDue = [now = Clock::Get().RealTime()](const Entry& entry) {
    return entry.dueTime <= now;
  };
  std::vector<Work> due;
  {
    const std::lock_guard lock(mutex);
    for (Entry& entry : waiting) {
      if (isDue(entry)) due.push_back(std::move(entry.work));
    }
    std::erase_if(waiting, isDue);
  }
  // The lock is released by now, so work may post more, which waits for the next RunDue.
  for (const Work& work : due) Guarded("a service callback", work);
  Guarded("a service's frame", [this] { onFrame.Raise(); });
}

}  // namespace peel
