#pragma once

#include <memory>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/copy_scope.h"
#include "engine/routine/task.h"
#include "engine/routine/waits.h"

namespace peel {

/// A started routine. Awaiting it waits until that routine has finished or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  /// A copied component must not be able to stop the original's routine.
  RoutineHandle(const RoutineHandle& other) : run(CopyScope::IsActive() ? ObjectId{} : other.run) {}
  RoutineHandle& operator=(const RoutineHandle&) = default;

  bool IsRunning() const;

  /// Does nothing when it is not running. A routine may stop itself; it ends at its next wait.
  void Stop() const;

  auto operator co_await() const {
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
  }

 private:
  friend class Routines;
  explicit RoutineHandle(ObjectId run) : run(run) {}

  ObjectId run;
};

/// Runs every started routine, in the order they were started. Components use their own
/// StartRoutine, which also ends the routine when the node is deactivated.
class Routines : public Ambient<Routines> {
 public:
  Routines();
  ~Routines();

  /// Runs `routine` to its first wait at once. It ends with `owner`.
  RoutineHandle Start(const Object& owner, Routine routine);
  void StopAllOf(const Object& owner);

  /// How many are running.
  int Count() const;

  /// Resumes those whose wait is over.
  void Update() { Advance(/*isEndOfFrame=*/false); }
  void EndFrame() { Advance(/*isEndOfFrame=*/true); }

  /// Frees the stopped ones, which destroys their local variables.
  void FreeStopped();

 private:
  void Advance(bool isEndOfFrame);

  std::vector<std::unique_ptr<RoutineRun>> runs;
  bool isAdvancing = false;
};

}  // namespace peel
