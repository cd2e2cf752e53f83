/*
 * Hands each reading to `show` before testing it for 0, so the final 0 is shown too.
 */
#include "core/widgets/countdown.h"

#include "engine/routine/waits.h"

namespace peel {

Routine CountDownTo(std::function<uint64_t()> timeLeft, std::function<void(uint64_t)> show) {
  for (;;) {
    const uint64_t left = timeLeft();
    show(left);
    if (left == 0) co_return;
    co_await WaitSeconds(1);
  }
}

}  // namespace peel
