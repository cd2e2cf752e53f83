#pragma once

#include <cstddef>

#include "engine/base/callback.h"
#include "engine/scene/node.h"
#include "platform/alerts.h"

namespace peel {

/// Above every canvas of the game and of the other stand-ins.
inline constexpr int AlertSortingOrder = 32000;

/// Builds and shows an alert. `onChosen` hears the index of the button that was tapped.
Node& ShowAlertView(Node& parent, const Alert& alert, const Callback<size_t>& onChosen);

}  // namespace peel
