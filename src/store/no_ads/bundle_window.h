#pragma once

#include <cstdint>
#include <optional>

namespace peel {

/// The sale window of the no-ads bundle: `duration` seconds of sale, then, when it has one,
/// `cooldown` seconds of rest, repeating end to end.
struct BundleWindow {
  int64_t duration = 0;
  int64_t cooldown = 0;
  bool hasCooldown = false;

  /// The seconds from one window's start to the next; 0 or less means that there is no window.
  int64_t Period() const { return duration + (hasCooldown ? cooldown : 0); }

  /// Moves a stored window end by whole periods, so that the window lies around `now` and stays in
  /// phase with the first one ever opened. None when the period is 0 or less.
  std::optional<int64_t> Realigned(int64_t end, int64_t now) const;
};

}  // namespace peel
