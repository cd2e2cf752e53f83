#pragma once

#include <cstdint>
#include <functional>

#include "engine/routine/task.h"

namespace peel {

/// A countdown that reads its clock. It shows the time left at once and then each second, asking
/// `timeLeft` anew every time rather than taking a second off what it showed, so a game that slept
/// in the background, or a clock that moved, finds it right within a second. It ends once it has
/// shown 0. Start it on the component that owns what the two functions touch.
Routine CountDownTo(std::function<uint64_t()> timeLeft, std::function<void(uint64_t)> show);

}  // namespace peel
