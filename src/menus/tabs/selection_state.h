#pragma once

namespace peel {

/// Of a tab, a switch or a filter chip.
enum class State { Idle = 0, Deselected = 1, Selected = 2, Missed = 3 };

}  // namespace peel
