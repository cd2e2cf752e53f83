#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/signal.h"

namespace peel {

/// Runs work on the main thread at the start of a later frame. It is how services answer.
class Dispatcher : public Ambient<Dispatcher> {
 public:
  using Work = std::function<void()>;

  /// Runs `work` at the start of the next frame. Any thread may call this. The work has no owner,
  /// so it should be, or end in, a Callback.
  void Post(Work work);

  /// Runs `work` once `realSeconds` have passed, and never in this frame. Main thread only.
  void PostAfter(double realSeconds, Work work);

  /// Runs what is due, in the order it was posted.
  void RunDue();

  /// Raised each frame after the due work, for a service that watches a clock.
  Signal<> onFrame;

 private:
  struct Entry {
    double dueTime;
    Work work;
  };

  std::mutex mutex;
  std::vector<Entry> waiting;
};

}  // namespace peel
