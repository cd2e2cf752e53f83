#include "store/no_ads/bundle_window.h"

#include <limits>

namespace peel {
namespace {

int64_t Clamped(__int128 value) {
  constexpr auto Low = std::numeric_limits<int64_t>::min();
  constexpr auto High = std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(value < Low ? Low : value > High ? High : value);
}

}  // namespace

std::optional<int64_t> BundleWindow::Realigned(int64_t end, int64_t now) const {
  const __int128 period = Period();
  if (period <= 0) return std::nullopt;
  __int128 moved = end;
  if (now >= end) {
    // Forward to the first end after now.
    moved += ((static_cast<__int128>(now) - end) / period + 1) * period;
  } else {
    // Back while it lies further ahead than a whole window can; the cooldown counts here even
    // without one, which only ever keeps a window that has just been opened.
    const __int128 latest = static_cast<__int128>(now) + duration + cooldown;
    if (moved > latest) moved -= ((moved - latest + period - 1) / period) * period;
  }
  return Clamped(moved);
}

}  // namespace peel
