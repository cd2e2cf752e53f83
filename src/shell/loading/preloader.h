#pragma once

#include <functional>

#include "engine/routine/task.h"
#include "engine/tween/animation_curve.h"

namespace peel {

class LoadingStatus;

/// The waits of a start: the bar, a limited time for the services, and a new player's cloud copy.
/// Ends with true when that copy has become the save.
Task<bool> Preload(LoadingStatus* status, AnimationCurve progressCurve,
                   std::function<bool()> areServicesReady);

/// Whether the advent calendar is running and the player has yet to open its level.
bool IsAdventLevelDue();

}  // namespace peel
