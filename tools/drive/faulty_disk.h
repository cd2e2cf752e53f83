#pragma once

#include <atomic>
#include <string_view>

#include "engine/base/files.h"

namespace peel {

/// The driver's disk, on which changes to the phone's own storage can be made to go wrong. The
/// game's threads share its count of steps.
class FaultyDisk final : public Files {
 public:
  /// The exit status of a process that "kill" has ended.
  static constexpr int KilledStatus = 137;

  using Files::Files;

  /// "ok"; "slow" (the same, as no virtual time passes in a write); "fail" (every step fails);
  /// "fail:N" (only the Nth step from now); "kill:N" (the process dies just before that step).
  void SetMode(std::string_view mode);

 private:
  enum class Trouble { None, FailAll, FailOnce, Kill };

  void BeforeStep(Step step, const std::string& path) override;

  std::atomic<Trouble> trouble = Trouble::None;
  std::atomic<int> stepsLeft = 0;
};

}  // namespace peel
