#pragma once

#include "engine/routine/task.h"

namespace peel {

/// Ends at once when no ad break is showing, or the player has no ads.
Routine WaitUntilAdBreakClosed();

/// The pause between the end of play and what follows it. An ad break holds it up at either end.
Routine WaitAroundAdBreak(float seconds);

}  // namespace peel
